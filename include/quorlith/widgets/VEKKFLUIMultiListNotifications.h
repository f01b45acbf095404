#pragma once

#include <commands/VEKNotification.h>
#include <model/VEKISpecObject.h>
#include <quorlith/Export.h>

/// What the two requests made on a label of a multi-column list share: its cell and its features.
class QUORLITH_API VEKKFLUIMultiListCellRequest : public VEKNotification
{
public:
    void SetSendingLineColumn(int line, int column);
    /// Both are -1 until they are set.
    void GetSendingLineColumn(int& line, int& column) const;

protected:
    VEKKFLUIMultiListCellRequest() = default;
    void AppendUnlessNull(const VEKISpecObject_var& feature);

    VEKListValVEKISpecObject_var _features;

private:
    int _line = -1;
    int _column = -1;
};

/// Asks for the removal of a cell's features.
class QUORLITH_API VEKKFLUIMultiListRepRemoveNotification : public VEKKFLUIMultiListCellRequest
{
    VEK_DECLARE_CLASS(VEKKFLUIMultiListRepRemoveNotification);

    void AppendSpecToRemove(const VEKISpecObject_var& feature) { AppendUnlessNull(feature); }
    void EmptyListSpecToRemove() { _features.RemoveAll(); }
    VEKListValVEKISpecObject_var GetListOfSpecToRemove() const { return _features; }
    void SetListOfSpecToRemove(const VEKListValVEKISpecObject_var& features) { _features = features; }
};

/// Asks for the replacement of a cell's features.
class QUORLITH_API VEKKFLUIMultiListRepReplaceNotification : public VEKKFLUIMultiListCellRequest
{
    VEK_DECLARE_CLASS(VEKKFLUIMultiListRepReplaceNotification);

    void AppendSpecToReplace(const VEKISpecObject_var& feature) { AppendUnlessNull(feature); }
    void EmptyListSpecToReplace() { _features.RemoveAll(); }
    VEKListValVEKISpecObject_var GetListOfSpecToReplace() const { return _features; }
    void SetListOfSpecToReplace(const VEKListValVEKISpecObject_var& features) { _features = features; }
};
