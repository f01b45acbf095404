#pragma once

#include <foundation/VEKEventSubscriber.h>
#include <foundation/VEKList.h>
#include <foundation/VEKString.h>

#include <map>

class ButtonListener;
class VEKCmdStarter;
class VEKCommand;
class VEKCommandHeader;
class VEKDialog;

using VEKListPtrVEKCommandHeader = VEKList<VEKCommandHeader*>;

enum VEKFrmState
{
    VEKFrmUnavailable = 0,
    VEKFrmAvailable = 1
};

/// Stands for a command that is not running yet: it knows its class and argument, and shows it in toolbars.
///
/// A header is made with `new` and enters the header list, which owns it until the application ends.
class VEK_API VEKCommandHeader : public VEKEventSubscriber
{
    VEK_CLASS(VEKCommandHeader, VEKEventSubscriber);

    /// The states of the application for which a header says whether it is offered.
    enum AvailabilityKey
    {
        InEditing = 8,
        InReviewing = 16
    };

    /// A header found by `GetHeaderFromList` is one of the list, or else one that a workbench could still add.
    /// All workbenches are loaded at once here, so that both find the same.
    enum SearchScope
    {
        LoadedWorkbenches = 0,
        AllWorkbenches = 1
    };

    /// The argument is only handed on, and must outlive the header. State 0 makes the header start unavailable.
    VEKCommandHeader(const VEKString& id, const VEKString& loadName, const VEKString& className, void* argument,
                     int state = VEKFrmAvailable);
    VEKCommandHeader(const VEKString& id, const VEKString& loadName, const VEKString& className, int state);
    /// A header whose command is known by its class name alone.
    VEKCommandHeader(const VEKString& id, const VEKString& className, int state);
    VEKCommandHeader(const VEKCommandHeader&) = delete;
    ~VEKCommandHeader() override;

    /// The first header made with that identifier, or null.
    static VEKCommandHeader* GetHeaderFromList(const VEKString& id, int scope = LoadedWorkbenches);
    /// In the order they were made.
    static const VEKListPtrVEKCommandHeader& GetHeaderList();
    /// For the end of the application.
    static void EmptyHeaderList();

    /// The copy enters the list too.
    virtual VEKCommandHeader* Clone();
    virtual const char* GetFW() const { return "VEKPlatform"; }

    const VEKString& GetHeaderID() const { return _id; }
    const VEKString& GetLoadName() const { return _loadName; }
    const VEKString& GetClass() const { return _className; }
    void* GetArgument() const { return _argument; }
    int GetState() const { return _state; }

    /// An invisible header has no place in toolbars.
    void SetVisibility(int visible) { _visible = visible != 0; }
    int GetVisibility() const { return _visible; }

    /// The catalogs that hold the texts of this class's headers, from 0; empty after the last.
    virtual VEKString GetResourceFile(int index) const;
    /// The first text found under "<identifier>.Title", else the identifier.
    VEKUnicodeString GetTitle() const;
    /// The first text found under "<identifier>.ShortHelp", else the title.
    VEKUnicodeString GetShortHelp() const;

    /// Makes the header's button, named after the starter, in that dialog.
    virtual VEKDialog* CreateToolbarRep(VEKCmdStarter* starter, VEKDialog* parent);
    virtual void DestroyToolbarRep(VEKCmdStarter* starter);

    /// The new command, which owns itself; null when the header is unavailable or no library has the class.
    virtual VEKCommand* StartCommand();
    /// Cancels the command last started, if it still runs.
    void StopCommand();
    /// The user's click on one of its buttons.
    void OnClick();

    bool IsAvailable() const { return _available; }
    virtual void BecomeAvailable();
    virtual void BecomeUnavailable();
    void SetAvailability(int key, VEKFrmState state) { _availability[key] = state; }
    /// A header is offered wherever it does not say otherwise.
    VEKFrmState GetAvailability(int key) const;

protected:
    /// Copies everything but the buttons and the running command. Null gives a header without identifier.
    explicit VEKCommandHeader(VEKCommandHeader* original);

    /// Makes a button, and has its notifications reach the header through the listener.
    virtual VEKDialog* MakeButton(VEKDialog* parent, const VEKString& name, ButtonListener& listener);
    /// Makes the button show the header's state.
    virtual void UpdateButton(VEKDialog& button) const;
    void UpdateButtons() const;

private:
    struct ToolbarRep
    {
        const VEKCmdStarter* starter;
        VEKWeak<VEKDialog> button;
        VEKWeak<VEKCommand> listener;

        void End() const;
    };

    VEKUnicodeString FindText(const char* suffix, const VEKUnicodeString& fallBack) const;

    VEKString _id;
    VEKString _loadName;
    VEKString _className;
    void* _argument = nullptr;
    int _state = VEKFrmAvailable;
    bool _available = true;
    bool _visible = true;
    std::map<int, VEKFrmState> _availability;
    std::vector<ToolbarRep> _reps;
    VEKWeak<VEKCommand> _command;
};
