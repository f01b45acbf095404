/*
 * Keeps a help text and, once given a viewer, registers itself there as the current help.
 */
#include <scene/VEKRepShortHelp.h>

#include <scene/VEKViewer.h>

void VEKRepShortHelp::Preactivate(VEKViewer* viewer)
{
    _viewer = viewer;
}

void VEKRepShortHelp::ShowShortHelp(const VEKUnicodeString& text)
{
    _text = text;
    if (_viewer)
        _viewer->_shortHelp = this;
}
