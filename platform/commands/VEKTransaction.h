#pragma once

#include <foundation/Handles.h>

#include <functional>

/// Brackets one action of the user. When the outermost one closes, the work that had to wait is done: delayed
/// destructions, the start and resumption of commands, and last the deletions that were left to VEKCleaner.
///
/// Sending a notification opens one too. Work asked for outside any transaction waits for the next.
class VEK_API VEKTransaction
{
public:
    VEKTransaction();
    VEKTransaction(const VEKTransaction&) = delete;
    VEKTransaction& operator=(const VEKTransaction&) = delete;
    ~VEKTransaction() noexcept(false);

    /// Opens and closes one, so that whatever waits is done. Inside another it does nothing.
    static void Flush();

    /// Gives back one reference after the outermost dispatch.
    static void ReleaseLater(VEKBaseUnknown* object);

    /// Runs the task when the action is over, after the tasks given before it.
    static void Defer(std::function<void()> task);

private:
    friend class VEKCommand;

    struct Dispatch
    {};

    /// A dispatch may run inside a constructor, so it leaves alone the tasks that were deferred before it began.
    explicit VEKTransaction(Dispatch);
};

class VEK_API VEKCleaner
{
public:
    /// Takes over the owner's reference and gives it back at the very end of the transaction. Null is accepted, and
    /// handing an object over twice counts once.
    static void DeleteOnTransactionEnd(VEKBaseUnknown* object);

    /// The same for the reference of a handle, whoever else holds or hands over the object.
    static void DeleteOnTransactionEnd(VEKRef<VEKBaseUnknown> object);
};
