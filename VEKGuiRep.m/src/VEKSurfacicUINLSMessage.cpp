/*
 * Collects the texts of a message, either from catalogs by key or from an error object. LookUp
 * climbs from the starting command through its fathers and takes the first text that is not empty.
 * What is missing comes from a fallback catalog: the title while building, the diagnostic only
 * when it is read.
 */
#include <quorlith/feedback/VEKSurfacicUINLSMessage.h>

#include "Failure.h"

#include <foundation/VEKMsgCatalog.h>
#include <interaction/VEKDialogAgent.h>

namespace {

constexpr const char* Source = "VEKSurfacicUINLSMessage";
constexpr const char* FallBackCatalog = "VEKGuiInternalError";

VEKUnicodeString TextOfAgent(const VEKDialogAgent& agent, const VEKString& key,
                             const VEKListValVEKUnicodeString& parameters)
{
    // An agent named Fillet and the key Radius.Title give Fillet.Radius.Title.
    const VEKString catalogKey = agent.GetName() + "." + key;
    // Catalogs are tried by rank from 0 until the agent has no more, so a lower rank wins.
    for (int rank = 0; const char* catalog = agent.GetResourceFilename(rank); ++rank)
        if (VEKUnicodeString text = VEKMsgCatalog::BuildMessage(catalog, catalogKey, parameters); !text.IsEmpty())
            return text;
    return {};
}

// Names the nearest command that has a title, or uses the general title if none has. A null start
// is allowed.
VEKUnicodeString FallBackTitle(const VEKCommand* start)
{
    VEKUnicodeString commandTitle;
    if (FAILED(VEKSurfacicUINLSMessage::LookUp(start, "Title", nullptr, commandTitle)))
        return VEKMsgCatalog::BuildMessage(FallBackCatalog, "VEKGuiInternalError.Title");
    return VEKMsgCatalog::BuildMessage(FallBackCatalog, "VEKGuiInternalError.TitleInCommand", {commandTitle});
}

} // namespace

HRESULT VEKSurfacicUINLSMessage::LookUp(const VEKCommand* start, const VEKString& key,
                                        const VEKListValVEKUnicodeString* parameters, VEKUnicodeString& oText)
{
    const VEKListValVEKUnicodeString none;
    oText = {};
    // Commands that are not dialog agents are passed over, and the climb goes on to their father.
    for (const VEKCommand* command = start; command && oText.IsEmpty(); command = command->GetFather())
        if (const auto* agent = VEKQuery<VEKDialogAgent>(command))
            oText = TextOfAgent(*agent, key, parameters ? *parameters : none);
    return oText.IsEmpty() ? Failure(Source) : S_OK;
}

HRESULT VEKSurfacicUINLSMessage::Build(const VEKCommand* start, const VEKString& key,
                                       const VEKListValVEKUnicodeString* parameters)
{
    if (!start)
        return Failure(Source);
    if (FAILED(LookUp(start, key + ".Title", nullptr, _title)))
        _title = FallBackTitle(start);
    // These results are ignored on purpose: LookUp empties its output first, so a missing text
    // stays empty and nothing remains from an earlier Build.
    LookUp(start, key + ".Request", nullptr, _request);
    LookUp(start, key + ".Diagnostic", parameters, _diagnostic);
    LookUp(start, key + ".Message", parameters, _message);
    LookUp(start, key + ".ShortHelp", parameters, _shortHelp);
    return S_OK;
}

// Clears all texts first. With a null error only the title is set, and GetDiagnostic supplies the
// general message.
HRESULT VEKSurfacicUINLSMessage::BuildFromError(const VEKCommand* start, const VEKError* error)
{
    *this = {};
    _title = FallBackTitle(start);
    if (!error)
        return S_OK;
    _request = error->GetNLSRequest();
    _diagnostic = error->GetNLSDiagnostic();
    // The line break is added only between two texts that both exist.
    if (!_diagnostic.IsEmpty() && !error->GetNLSAdvice().IsEmpty())
        _diagnostic += "\n";
    _diagnostic += error->GetNLSAdvice();
    return S_OK;
}

VEKUnicodeString VEKSurfacicUINLSMessage::GetDiagnostic() const
{
    return _diagnostic.IsEmpty() ? VEKMsgCatalog::BuildMessage(FallBackCatalog, "VEKGuiInternalError.Message")
                                 : _diagnostic;
}
