#pragma once

#include <foundation/VEKIASettingRepository.h>
#include <model/VEKITvrParm.h>
#include <shape/VEKKFLSettings.h>
#include <widgets/VEKDlgFrame.h>

#include <functional>
#include <list>
#include <map>
#include <span>

/// The rows of the tables from which a settings page is built.
namespace VEKSettingsRows {

using Settings = VEKKFLSettings;

// Short names that keep a row on one line.
inline constexpr unsigned Left = VEKDlgCellLeft;
inline constexpr unsigned Right = VEKDlgCellRight;
inline constexpr unsigned Filling = VEKDlgCellFill;
inline constexpr unsigned Wide = VEKDlgCellFillFixedHeight;
inline constexpr unsigned Fixed = VEKDlgCellFillFixedSize;
inline constexpr VEKDlgStyle Gridded = VEKDlgGridded;

enum Kind
{
    Separator,
    Label,
    Check,
    Radio,
    Editor,
    Spinner
};

struct Widget
{
    Kind kind;
    const char* name;
    VEKDlgGridConstraints cell;
    VEKDlgStyle style = VEKDlgPlain;
};

/// A positive number with its editor. The start value and the step of a length are multiples of the part's unit length.
struct Parameter
{
    enum Type
    {
        Length,
        Integer
    };

    Type type;
    const char* name;
    const char* editor;
    VEKDlgGridConstraints cell;
    double start;
    double step = 0; ///< 0 leaves the platform's step.
};

struct Lock
{
    const char* name;
    VEKDlgGridConstraints cell;
    HRESULT (VEKKFLSettings::*getInfo)(VEKSettingInfo*) const;
    std::array<const char*, 4> widgets;
    /// The editors whose parameters lose their user access too.
    std::array<const char*, 3> parameterEditors = {};
};

struct Frame
{
    std::span<const Widget> widgets;
    std::span<const Parameter> parameters;
    std::span<const Lock> locks;
    VEKDlgStyle lockStyle = VEKDlgPlain;
};

} // namespace VEKSettingsRows

/// What the two settings pages share: building from tables, volatile parameters, and writing each change at once.
///
/// Widgets are known by their names, parameters by the names of their editors. Without the knowledge services there
/// are neither parameters nor editors, and the operations on them do nothing.
class VEKSurfacicUIUSPageDlg : public VEKDlgFrame
{
public:
    ~VEKSurfacicUIUSPageDlg() override;

    const char* GetResourceFilename(int index) const override;

    /// Both need the shape settings controller, and neither changes a setting.
    void Build();
    void Load();

    static VEKIASettingRepository_var OpenRepository(const char* name);

protected:
    using Action = std::function<void()>;

    VEKSurfacicUIUSPageDlg(VEKDialog* parent, const char* name, const char* catalog, const char* repository);

    virtual void BuildWidgets(const VEKKFLSettings& settings) = 0;
    virtual void LoadWidgets(const VEKKFLSettings& settings) = 0;

    /// Adds a titled block on that row of the page, and answers the frame for its widgets; null when memory runs out.
    VEKDlgFrame* AddBlock(int row, const char* name, const char* icon, VEKDlgStyle style = VEKDlgPlain);
    void Fill(VEKDlgFrame& frame, const VEKSettingsRows::Frame& rows, const VEKKFLSettings& settings);

    /// The action runs at each change that the user makes, never while the page is being loaded.
    template <class Widget>
    void OnModify(const char* name, std::function<void(Widget&)> action)
    {
        if (Widget* widget = FindWidget<Widget>(name))
            Subscribe(*widget, widget->GetModifyNotification(), [widget, action] { action(*widget); });
    }
    void OnParameterChange(const char* editor, Action action);

    /// The value's type is the setting's.
    template <class Value>
    void Write(const char* key, Value value)
    {
        if (_repository)
            _repository->PutAttr(key, BuildVariant(value));
    }
    /// Writes a length as a double and an integer as a long.
    void WriteParameter(const char* key, const char* editor);

    double GetParameter(const char* editor) const;
    void SetParameter(const char* editor, double value);
    void SetChecked(const char* button, bool checked, int notify = VEKDlgSilently);

    const VEKIASettingRepository_var& GetRepository() const { return _repository; }
    bool IsLoading() const { return _loading; }

private:
    void AddParameters(VEKDlgFrame& frame, std::span<const VEKSettingsRows::Parameter> rows);
    void AddLock(VEKDlgFrame& frame, const VEKSettingsRows::Lock& row, VEKDlgStyle style,
                 const VEKKFLSettings& settings);
    VEKITvrParm_var FindParameter(const char* editor) const;

    void Subscribe(VEKDialog& widget, VEKNotification* modification, Action action);
    void RunAction(VEKCommand* sender, VEKNotification*, VEKCommandClientData action);

    const char* _catalog;
    VEKIASettingRepository_var _repository;
    std::map<std::string_view, VEKITvrParm_var> _parameters;
    std::list<Action> _actions; // The subscriptions point into it.
    bool _loading = false;
};
