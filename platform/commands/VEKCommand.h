#pragma once

#include <commands/VEKNotification.h>
#include <foundation/VEKEventSubscriber.h>
#include <foundation/VEKString.h>

class VEKCommand;
class VEKCommandSelector;

/// How a command comes to run.
enum VEKCommandMode
{
    VEKCommandModeExclusive = 0, ///< Started by a header: it ends the running chain.
    VEKCommandModeStacked = 1,   ///< It suspends the running command, which resumes when this one ends.
    VEKCommandModeUndefined = 2, ///< A plain node of the tree, never activated.
    VEKCommandModeAgent = 3,     ///< It works for a state command.
};

enum VEKCommandMsg
{
    VEKCommandMsgCancel = 2,
};

enum VEKStatusChangeRC
{
    VEKStatusChangeRCCompleted = 0,
    VEKStatusChangeRCAborted = 1,
};

enum VEKNotifPropagationMode
{
    VEKNotifTransmitToFather = 0,
    VEKNotifDontTransmitToFather = 1,
};

using VEKCommandClientData = void*;
using VEKCommandMethod = void (VEKCommand::*)(VEKCommand* sender, VEKNotification*, VEKCommandClientData);

/// A node of the command tree, through which notifications climb.
///
/// A command ends by RequestDelayedDestruction, which gives back the reference that `new` gave: a holder that calls it
/// keeps a plain pointer, a VEKWeak or a shared VEKRef, never the adopted one. An exclusive or stacked command belongs
/// to the current VEKCommandSelector from its construction on, and starts when the action that made it is over.
class VEK_API VEKCommand : public VEKEventSubscriber
{
    VEK_CLASS(VEKCommand, VEKEventSubscriber);

    explicit VEKCommand(VEKCommand* father = nullptr, VEKString name = {},
                        VEKCommandMode mode = VEKCommandModeUndefined);
    VEKCommand(const VEKCommand&) = delete;
    VEKCommand& operator=(const VEKCommand&) = delete;
    ~VEKCommand() override;

    const VEKString& GetName() const { return _name; }
    void SetName(VEKString name) { _name = std::move(name); }
    VEKCommandMode GetStartMode() const { return _startMode; }

    /// The father only routes notifications. It reads null once it has ended.
    VEKCommand* GetFather() const { return _father; }
    void SetFather(VEKCommand* father) { _father = father; }

    /// Delivers at once: to the receiver, then up its fathers, until a command consumes it. This command stays the
    /// sender all the way. Answers whether it was consumed; a null receiver or notification sends nothing.
    bool SendNotification(VEKCommand* receiver, VEKNotification* notification);

    /// The same, seen from the receiver. The sender may be null.
    bool ReceiveNotification(VEKCommand* sender, VEKNotification* notification);

    /// Asked when no callback matches.
    virtual VEKNotifPropagationMode AnalyseNotification(VEKCommand* sender, VEKNotification* notification);

    /// What a receiver may ask of the sender: its object of that class for the notification. None by default.
    virtual VEKRef<VEKBaseUnknown> SendCommandSpecificObject(const char* className, VEKNotification* notification);

    /// Subscribes a method to a notification that reaches this command, given as the object or as its class name,
    /// from one sender or from any (null). The same subscription made twice is one. Answers 0 for a null notification.
    template <class Notification, class Class>
    VEKCallback AddAnalyseNotificationCB(VEKCommand* sender, Notification notification,
                                         void (Class::*method)(VEKCommand*, VEKNotification*, VEKCommandClientData),
                                         VEKCommandClientData data = nullptr)
    {
        return Subscribe(sender, Topic(notification), static_cast<VEKCommandMethod>(method), data);
    }

    /// Removes every subscription of this command that was made with that sender and notification.
    void RemoveAnalyseNotificationCB(VEKCommand* sender, VEKNotification* notification);
    void RemoveAnalyseNotificationCB(VEKCommand* sender, const char* className);

    /// The selector calls these three. Every end of a command that was activated passes through Cancel.
    virtual VEKStatusChangeRC Activate(VEKCommand* from, VEKNotification* notification);
    virtual VEKStatusChangeRC Desactivate(VEKCommand* from, VEKNotification* notification);
    virtual VEKStatusChangeRC Cancel(VEKCommand* from, VEKNotification* notification);

    /// Ends the command now, after those stacked on it.
    void RequestStatusChange(VEKCommandMsg message, VEKCommand* from = nullptr);

    /// Ends the command if it runs, and destroys it after the outermost dispatch unless a reference is still held.
    /// It may be asked twice. The command's children live on.
    virtual void RequestDelayedDestruction();
    bool IsDestructionRequested() const { return _destructionRequested; }

    /// The selector that runs this command; null for a plain node or an agent.
    VEKCommandSelector* GetCommandSelector() const { return _selector; }

protected:
    /// The engines' side of a command's life. They do not override Activate and its kin for this, because derived
    /// commands are free to call VEKCommand's directly.
    enum class Stage
    {
        AboutToStart,
        AboutToResume,
        Activated,
        AboutToSuspend,
        AboutToAbort, ///< Something other than the command itself is ending it.
        AboutToEnd,
        Ended,
    };
    virtual void EnterStage(Stage stage);

    /// The command has done its work: it ends without being aborted.
    void Finish();

private:
    friend class VEKCommandSelector;

    struct Topic
    {
        VEK_API explicit Topic(VEKNotification* notification);
        VEK_API explicit Topic(const char* className);
        bool operator==(const Topic& other) const { return object == other.object && type == other.type; }

        VEKWeak<VEKNotification> object;
        const VEKLateType* type = nullptr;
    };
    struct Callback;
    struct Delivery;

    VEKCallback Subscribe(VEKCommand* sender, const Topic& topic, VEKCommandMethod method, VEKCommandClientData data);
    void Unsubscribe(VEKCommand* sender, const Topic& topic);
    std::vector<Callback>& CallbacksOn(VEKCommand* sender);
    bool RunCallbacks(const Delivery& delivery);

    VEKWeak<VEKCommand> _father;
    // A callback on one sender is kept by that sender, so that it ends with it and a receiver of many stays quick.
    std::vector<Callback> _callbacksOnThis;
    std::vector<Callback> _callbacksOnAny;
    VEKString _name;
    VEKWeak<VEKCommandSelector> _selector;
    VEKCommandMode _startMode;
    bool _destructionRequested = false;
};
