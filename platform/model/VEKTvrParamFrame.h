#pragma once

#include <widgets/VEKDlgFrame.h>

class VEKDlgEditor;
class VEKDlgSpinner;
class VEKIParmPublisher;
class VEKITvrParm;

using VEKTvrOptions = unsigned;

inline constexpr VEKTvrOptions VEKTvrWithSpinner = 0x1;
inline constexpr VEKTvrOptions VEKTvrNoLabel = 0x2;
inline constexpr VEKTvrOptions VEKTvrRightAttachment = 0x4;
inline constexpr VEKTvrOptions VEKTvrNoFormula = 0x8;
inline constexpr VEKTvrOptions VEKTvrNoRename = 0x10;

/// The editor of one parameter: a label "Name" unless none is wanted, and a field "Value" that follows the parameter
/// and writes the user's entries into it. The field is a VEKDlgSpinner, in stored units and followed by a label "Unit",
/// when one is asked for and the parameter is a number; else it is a VEKDlgEditor. An entry that the parameter cannot
/// take is undone. The editor may outlive its parameter.
class VEK_API VEKTvrParamFrame : public VEKDlgFrame
{
    VEK_CLASS(VEKTvrParamFrame, VEKDlgFrame);

    VEKTvrParamFrame(VEKITvrParm& parameter, VEKIParmPublisher* publisher, VEKDialog* parent, VEKTvrOptions options,
                     const VEKString& name);

    VEKITvrParm* GetParameter() const { return _parameter; }
    VEKIParmPublisher* GetPublisher() const { return _publisher; }
    VEKTvrOptions GetOptions() const { return _options; }

    void SetEditorHelps(const VEKUnicodeString& help, const VEKUnicodeString& shortHelp,
                        const VEKUnicodeString& longHelp);
    const VEKUnicodeString& GetHelp() const { return _help; }
    const VEKUnicodeString& GetLongHelp() const { return _longHelp; }

    /// In characters.
    void SetWidth(int width);
    int GetWidth() const { return _width; }

private:
    void BuildField();
    void ShowValue();
    void TakeEntry(VEKCommand*, VEKNotification*, VEKCommandClientData);
    bool Accepts(double value) const;

    VEKWeak<VEKITvrParm> _parameter;
    VEKWeak<VEKIParmPublisher> _publisher;
    VEKTvrOptions _options;
    VEKDlgSpinner* _spinner = nullptr;
    VEKDlgEditor* _editor = nullptr;
    VEKUnicodeString _help;
    VEKUnicodeString _longHelp;
    int _width = 10;
};
