#include <foundation/VEKDictionary.h>
#include <shape/VEKShapeTypes.h>
#include <shell/VEKIUIActivate.h>

namespace {

class PartActivation final : public VEKExtension<VEKIUIActivate>
{};

VEK_EXTEND(PartActivation, VEKShapeType::Part);

} // namespace
