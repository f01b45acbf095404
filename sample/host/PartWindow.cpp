/*
 * Makes a part document from the name and an editor on that document, sets the path from the
 * document to its part as the active object, and then opens the first window the way later ones
 * are opened.
 */
#include <host/PartWindow.h>

#include <shape/VEKPartDocument.h>
#include <shell/VEKFrmEditor.h>
#include <shell/VEKFrmLayout.h>
#include <shell/VEKFrmNavigGraphicWindow.h>

VEKFrmWindow* OpenPartWindow(const VEKUnicodeString& name)
{
    const VEKRef document = VEKMake<VEKPartDocument>(name);
    const VEKRef editor = VEKMake<VEKFrmEditor>(document.Get());
    const VEKPathElement part{document.Get(), document->GetPart().Get()};
    editor->SetUIActiveObject(&part);
    return OpenWindowOn(*editor);
}

VEKFrmWindow* OpenWindowOn(VEKFrmEditor& editor)
{
    return VEKFrmLayout::GetCurrentLayout()->OpenWindow(VEKMake<VEKFrmNavigGraphicWindow>(&editor));
}
