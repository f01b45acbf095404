/*
 * Changes the page number only after finding a child with it.
 */
#include <widgets/VEKDlgTabContainer.h>

void VEKDlgTabContainer::SetSelectedPage(int number)
{
    if (GetChildFromChildNumber(number))
        _selectedPage = number;
}
