/*
 * Stores the line and column a request is sent from and gathers the features it concerns, leaving
 * out null ones; two notification classes are also registered as components here.
 */
#include <quorlith/widgets/VEKKFLUIMultiListNotifications.h>

VEK_IMPLEMENT_COMPONENT(VEKKFLUIMultiListRepRemoveNotification, VEKNotification);
VEK_IMPLEMENT_COMPONENT(VEKKFLUIMultiListRepReplaceNotification, VEKNotification);

void VEKKFLUIMultiListCellRequest::SetSendingLineColumn(int line, int column)
{
    _line = line;
    _column = column;
}

void VEKKFLUIMultiListCellRequest::GetSendingLineColumn(int& line, int& column) const
{
    line = _line;
    column = _column;
}

void VEKKFLUIMultiListCellRequest::AppendUnlessNull(const VEKISpecObject_var& feature)
{
    if (feature)
        _features.Append(feature);
}
