/*
 * Keeps together the name, icon name, column numbers and notification of one menu item. It is a
 * passive record: the values come from the constructor or the setters, and are handed back without
 * being checked or acted on.
 */
#pragma once

#include <foundation/VEKList.h>
#include <quorlith/Export.h>

class VEKNotification;

/// What another application tells a multi-column list about a menu item of its own. The notification is not owned.
class QUORLITH_API VEKKFLUIExternalContextualMenu : public VEKBaseUnknown
{
public:
    VEKKFLUIExternalContextualMenu() = default;
    VEKKFLUIExternalContextualMenu(VEKUnicodeString name, VEKString iconName, VEKNotification* notification,
                                   VEKRawCollint columns)
        : _name(std::move(name)), _iconName(std::move(iconName)), _notification(notification),
          _columns(std::move(columns))
    {}

    VEKUnicodeString GetName() const { return _name; }
    void SetName(const VEKUnicodeString& name) { _name = name; }
    VEKString GetIconName() const { return _iconName; }
    void SetIconName(const VEKString& iconName) { _iconName = iconName; }
    VEKRawCollint GetListOfColumnIndex() const { return _columns; }
    // Replaces the whole list, so adding one column means reading the list, extending it and
    // setting it again.
    void SetListOfColumnIndex(const VEKRawCollint& columns) { _columns = columns; }
    VEKNotification* GetNotificationToSend() const { return _notification; }
    void SetNotificationToSend(VEKNotification* notification) { _notification = notification; }

private:
    VEKUnicodeString _name;
    VEKString _iconName;
    // Nothing here prolongs its life, so its supplier must keep it alive while this pointer may be
    // read.
    VEKNotification* _notification = nullptr;
    VEKRawCollint _columns;
};
