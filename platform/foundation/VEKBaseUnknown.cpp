#include <foundation/VEKBaseUnknown.h>

#include <foundation/VEKDictionary.h>
#include <foundation/VEKError.h>
#include <foundation/VEKEventSubscriber.h>

#include <cstdlib>

namespace {

long liveObjects = 0;

/// The count of an object that is being destroyed: handles that its destructor takes on it cannot end it again.
constexpr std::uint32_t endingCount = 1U << 30;

} // namespace

/// What most objects never need, made on first use.
struct VEKBaseUnknown::Links
{
    struct Facet
    {
        const void* key;
        VEKBaseUnknown* object;
    };

    /// The first few stand here, beside their count, so that finding one reads no further memory.
    class Facets
    {
    public:
        std::size_t size() const { return _count; }
        const Facet& operator[](std::size_t position) const
        {
            return position < Near ? _near[position] : _far[position - Near];
        }
        void push_back(const Facet& facet)
        {
            if (_count < Near)
                _near[_count] = facet;
            else
                _far.push_back(facet);
            ++_count;
        }
        void clear()
        {
            _count = 0;
            _far.clear();
        }

    private:
        static constexpr std::size_t Near = 3;

        std::size_t _count = 0;
        Facet _near[Near] = {};
        std::vector<Facet> _far;
    };

    Facets facets;
    std::vector<VEKBaseUnknown*> owned;
    VEKLifeline* lifeline = nullptr;
    std::unique_ptr<VEKCallbackManager> callbacks;
};

void VEKLifeline::Drop()
{
    if (--holders == 0)
        delete this;
}

void VEKRaiseEmptyHandle()
{
    throw VEKError("An empty handle was used.");
}

VEKBaseUnknown::VEKBaseUnknown()
{
    ++liveObjects;
}

VEKBaseUnknown::VEKBaseUnknown(const VEKBaseUnknown&) : VEKBaseUnknown() {}

VEKBaseUnknown::~VEKBaseUnknown()
{
    _references = endingCount;
    _ending = true;
    DropLinks();
    --liveObjects;
}

void* VEKBaseUnknown::operator new(std::size_t size) noexcept
{
    return std::malloc(size);
}

void VEKBaseUnknown::operator delete(void* memory) noexcept
{
    std::free(memory);
}

long VEKBaseUnknown::CountLiveObjects()
{
    return liveObjects;
}

VEKMetaClass* VEKBaseUnknown::MetaObject()
{
    static VEKMetaClass* const meta_object = fct_RetrieveMetaObject(ClassName(), VEKMetaKind::Component, nullptr,
                                                                    "VEKNull", VEK_FRAMEWORK, sizeof(VEKBaseUnknown));
    return meta_object;
}

void VEKBaseUnknown::End()
{
    _references = endingCount;
    _ending = true;
    if (_links && _links->lifeline)
        _links->lifeline->alive = false;
    delete this;
}

void VEKBaseUnknown::DropLinks()
{
    if (!_links)
        return;
    if (_links->lifeline)
        _links->lifeline->alive = false;
    // The latest first: a TIE is younger than the extension it forwards to.
    _links->facets.clear();
    while (!_links->owned.empty()) {
        const VEKBaseUnknown* facet = _links->owned.back();
        _links->owned.pop_back();
        delete facet;
    }
    if (_links->lifeline)
        _links->lifeline->Drop();
    delete std::exchange(_links, nullptr);
}

VEKBaseUnknown::Links& VEKBaseUnknown::GetLinks() const
{
    if (!_impl->_links)
        _impl->_links = new Links;
    return *_impl->_links;
}

VEKLifeline* VEKBaseUnknown::GetLifeline() const
{
    Links& links = GetLinks();
    if (!links.lifeline)
        links.lifeline = new VEKLifeline{.alive = !_impl->_ending};
    return links.lifeline;
}

VEKCallbackManager& VEKBaseUnknown::GetCallbackManager()
{
    Links& links = GetLinks();
    if (!links.callbacks)
        links.callbacks = std::make_unique<VEKCallbackManager>(*_impl);
    return *links.callbacks;
}

HRESULT VEKBaseUnknown::QueryInterface(const IID& id, void** oInterface)
{
    if (!oInterface)
        return E_INVALIDARG;
    const VEKMetaClass* wanted = VEKFindMetaObject(id);
    *oInterface = wanted ? VEKShare(FindInterface(wanted)).Detach() : nullptr;
    return *oInterface ? S_OK : E_NOINTERFACE;
}

VEKBaseUnknown* VEKBaseUnknown::FindInterface(const VEKMetaClass* wanted) const
{
    VEKBaseUnknown* object = _impl;
    // Asked for one interface, an object is often asked for another that a facet answers: its links start on their
    // way while the type is consulted, also when this answer needs no facet.
    __builtin_prefetch(object->_links);
    const VEKMetaClass& objectClass = *object->GetMetaObject();
    VEKLateType& type = object->_lateType ? *object->_lateType : objectClass.AsLateType();
    const VEKLateType::Answer answer = type.Resolve(objectClass, *wanted);
    if (!answer.row)
        return answer.itself ? object : nullptr;

    const VEKDictionaryRow& row = *answer.row;
    if (row.condition && !row.condition(object))
        return nullptr;
    if (const Links* links = object->_links;
        links && row.lastPosition < links->facets.size() && links->facets[row.lastPosition].key == &row)
        return links->facets[row.lastPosition].object;
    return object->FindOrMakeFacet(row);
}

VEKBaseUnknown* VEKBaseUnknown::FindOrMakeFacet(const VEKDictionaryRow& row)
{
    Links::Facets& facets = GetLinks().facets;
    for (std::size_t i = 0; i < facets.size(); ++i)
        if (facets[i].key == &row) {
            row.lastPosition = i;
            return facets[i].object;
        }
    VEKBaseUnknown* facet = row.create(this);
    if (facet)
        facets.push_back({&row, facet});
    return facet;
}

VEKBaseUnknown* VEKBaseUnknown::FindFacet(const void* key) const
{
    const Links::Facets& facets = GetLinks().facets;
    for (std::size_t i = 0; i < facets.size(); ++i)
        if (facets[i].key == key)
            return facets[i].object;
    return nullptr;
}

VEKBaseUnknown* VEKBaseUnknown::AdoptFacet(const void* key, VEKBaseUnknown* facet)
{
    if (!facet)
        return nullptr;
    Links& links = GetLinks();
    facet->_impl = _impl;
    links.owned.push_back(facet);
    if (key)
        links.facets.push_back({key, facet});
    return facet;
}
