#pragma once

#include <scene/VEK3DViewpointEditor.h>

#include <array>

/// The usual editor. A table says which operation each phase of each gesture runs; an empty entry does nothing.
class VEK_API VEKBasic3DViewpointEditor : public VEK3DViewpointEditor
{
    VEK_CLASS(VEKBasic3DViewpointEditor, VEK3DViewpointEditor);

    /// The mode in which every gesture works freely.
    static constexpr int ExamineMode = 10;

    /// The hints of the status bar, and the shapes of the pointer.
    static constexpr int FocusMessage = 1;
    static constexpr int TranslateMessage = 4;
    static constexpr int ZoomMessage = 5;
    static constexpr int RotateMessage = 8;
    static constexpr int TranslateCursor = 6;
    static constexpr int DriveCursor = 7;
    static constexpr int FocusCursor = 8;
    static constexpr int SwivelCursor = 24;

    using Action = void (VEKBasic3DViewpointEditor::*)(const VEKViewerEvent&);

    struct ActionTable
    {
        int focusMessage = 0;
        int translateMessage = 0;
        int rotateMessage = 0;
        int zoomMessage = 0;
        int focusCursor = 0;
        int translateCursor = 0;
        int rotateCursor = 0;
        int zoomCursor = 0;

        Action focus = nullptr;
        Action startTranslate = nullptr;
        Action startRotate = nullptr;
        Action startZoom = nullptr;
        Action press = nullptr; ///< Before the start of any gesture.
        Action driveTranslate = nullptr;
        Action driveRotate = nullptr;
        Action driveZoom = nullptr;
        Action keyRotate = nullptr;
        Action keyZoom = nullptr;
        Action stopTranslate = nullptr;
        Action stopRotate = nullptr;
        Action stopZoom = nullptr;
        Action release = nullptr; ///< After the stop of any gesture.
    };

    using Message = std::array<int, 4>;

    VEKBasic3DViewpointEditor(const VEKString& name, VEK3DViewpoint& viewpoint, int mode);

    /// Fills the table for that mode; one that is not known leaves it empty.
    void SetMode(int mode);
    int GetMode() const { return _mode; }

    void Activate(const VEKViewerEvent& event) override;
    void Manipulate(const VEKViewerEvent& event) override;
    void EndManipulate(const VEKViewerEvent& event) override;
    void PressKey(const VEKViewerEvent& event) override;

    virtual void ShowTarget(const VEKViewerEvent& event);
    virtual void HideTarget(const VEKViewerEvent& event);
    virtual void StartAndDisplayTarget(const VEKViewerEvent& event);
    virtual void StopAndHideTarget(const VEKViewerEvent& event);
    virtual void DriveZoom(const VEKViewerEvent& event);
    virtual void MouseTranslate(const VEKViewerEvent& event);
    /// Centres the view on the point under the pointer.
    virtual void Focus(const VEKViewerEvent& event);
    virtual void StartRotate(const VEKViewerEvent& event);
    virtual void DriveRotate(const VEKViewerEvent& event);
    virtual void StopRotate(const VEKViewerEvent& event);
    void KeyRotate(const VEKViewerEvent& event);
    void KeyZoom(const VEKViewerEvent& event);

    /// What the user sees of the editor.
    bool IsTargetShown() const { return _targetShown; }
    int GetCursor() const { return _cursor; }
    const Message& GetMessage() const { return _message; }

protected:
    /// Empties the table.
    void InitActionPointers() { _table = {}; }
    void SetCursor(int cursor) { _cursor = cursor; }
    void SetMessage(int first, int second, int third, int fourth) { _message = {first, second, third, fourth}; }

    /// How far the pointer went since the last position, which becomes the given one.
    VEKPixel StepTo(const VEKPixel& position);
    void UpdateViewer();

    ActionTable _table;
    VEKPixel _lastPosition;

private:
    void Run(Action action, const VEKViewerEvent& event);
    void TurnBy(const VEKPixel& step);
    void ZoomBy(float pixels);

    int _mode = 0;
    bool _targetShown = false;
    int _cursor = 0;
    Message _message{};
};
