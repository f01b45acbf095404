/*
 * Counts nested transactions and queues work until the outermost one closes, when a loop takes one
 * job at a time. The queue is chosen afresh before each job, so work that a job adds is done in
 * the same pass, and a release it asks for goes ahead of tasks already waiting. The counter, the
 * flag and the queues are process-wide and have no lock, so callers must keep to one thread.
 */
#include <commands/VEKTransaction.h>

#include <foundation/VEKError.h>
#include <foundation/VEKScopeExit.h>

#include <deque>
#include <exception>
#include <unordered_set>
#include <vector>

namespace {

struct Backlog
{
    std::deque<VEKBaseUnknown*> destructions;
    std::deque<std::function<void()>> tasks;
    std::deque<VEKBaseUnknown*> deletions;
    std::unordered_set<VEKBaseUnknown*> handedOver;
    std::vector<std::function<void()>> tasksFromOutside;
};

int depth = 0;
bool hasWork = false;

/// Never destroyed: file-scope objects hand things over while the process ends.
Backlog& TheBacklog()
{
    static auto* const backlog = new Backlog;
    return *backlog;
}

Backlog& BacklogToFill()
{
    hasWork = true;
    return TheBacklog();
}

template <class T>
T TakeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void DoNextJob(Backlog& backlog)
{
    if (!backlog.destructions.empty()) {
        TakeFirst(backlog.destructions)->Release();
    } else if (!backlog.tasks.empty()) {
        TakeFirst(backlog.tasks)();
    } else if (!backlog.deletions.empty()) {
        VEKBaseUnknown* object = TakeFirst(backlog.deletions);
        // Forgotten before the release, which may free the object: a new one at the same address
        // must be able to register.
        backlog.handedOver.erase(object);
        object->Release();
    } else {
        hasWork = false;
    }
}

/// A task that raises does not hold up the others: the first error is raised again when all is done.
void WorkOffBacklog()
{
    std::exception_ptr firstError;
    while (hasWork) {
        try {
            DoNextJob(TheBacklog());
        } catch (const VEKError&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace

VEKTransaction::VEKTransaction()
{
    // The depth is already 1 when the loop runs, so Defer puts these tasks in the working queue
    // and not back in the list they came from.
    if (depth++ == 0)
        for (std::function<void()>& task : std::exchange(TheBacklog().tasksFromOutside, {}))
            Defer(std::move(task));
}

VEKTransaction::VEKTransaction(Dispatch)
{
    ++depth;
}

VEKTransaction::~VEKTransaction() noexcept(false)
{
    const VEKScopeExit close([] { --depth; });
    // The depth stays 1 while the backlog runs, so a transaction that a job opens closes at 2 and
    // starts no second loop. While an exception unwinds the stack nothing is run, and the work
    // stays queued for a later close.
    if (depth == 1 && hasWork && std::uncaught_exceptions() == 0)
        WorkOffBacklog();
}

void VEKTransaction::Flush()
{
    const VEKTransaction transaction;
}

void VEKTransaction::ReleaseLater(VEKBaseUnknown* object)
{
    BacklogToFill().destructions.push_back(object);
}

void VEKTransaction::Defer(std::function<void()> task)
{
    if (depth == 0)
        TheBacklog().tasksFromOutside.push_back(std::move(task));
    else
        BacklogToFill().tasks.push_back(std::move(task));
}

void VEKCleaner::DeleteOnTransactionEnd(VEKBaseUnknown* object)
{
    if (object && TheBacklog().handedOver.insert(object).second)
        BacklogToFill().deletions.push_back(object);
}

void VEKCleaner::DeleteOnTransactionEnd(VEKRef<VEKBaseUnknown> object)
{
    if (object)
        BacklogToFill().deletions.push_back(object.Detach());
}
