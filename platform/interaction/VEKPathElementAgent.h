#pragma once

#include <interaction/VEKAcquisitionAgent.h>
#include <scene/VEKPathElement.h>
#include <scene/VEKSO.h>

/// Acquires picked paths that hold an element of one of its types.
///
/// Each path goes through PrecheckPath, CheckPath, Featurize and ExtraProcessPath. The first, second and fourth answer
/// the path to go on with, with a reference for the caller, or null to refuse it. Their `valuating` is 0 for a path
/// that is only under the pointer, for which nothing may be created.
class VEK_API VEKPathElementAgent : public VEKAcquisitionAgent
{
    VEK_CLASS(VEKPathElementAgent, VEKAcquisitionAgent);

    explicit VEKPathElementAgent(const VEKString& name, const char* promptKey = nullptr, VEKBehavior behavior = 0);

    /// The accepted types, tried in order: names of classes, late types or interfaces. With none, any path will do.
    void SetOrderedElementType(const VEKString& typeName);
    void AddOrderedElementType(const VEKString& typeName);
    const VEKListValVEKString& GetOrderedTypeList() const { return _types; }
    int GetElementTypeSize() const { return _types.Size(); }
    const VEKString& GetElementType(int position) const { return _types[position]; }

    /// The last accepted path and its leaf, lent; null when there is none.
    VEKPathElement* GetValue() const { return _value.Get(); }
    VEKBaseUnknown* GetElementValue() const { return _value ? _value->GetLeaf() : nullptr; }
    void SetValue(VEKPathElement* path) { _value = VEKShare(path); }

    /// The accepted paths, lent. An agent that takes many gathers them until it is initialised; another keeps the last.
    virtual VEKSO* GetListOfValues() { return _values.Get(); }
    void SetListOfValues(const VEKSO* paths);

    /// Checks a path as if it were picked, and makes it the value without valuing the agent.
    bool TryValue(VEKBaseUnknown* path);

    /// Values the agent when it has a value, or had one tried since it was last valued.
    void SetValuation() override;
    void InitializeAcquisition() override;

    /// The modifier keys of the pick that is being checked.
    int GetModifier() const { return _modifier; }

    VEKBaseUnknown* DecodeNotification(VEKCommand* from, VEKNotification* notification) override;
    virtual VEKPathElement* PrecheckPath(VEKPathElement* path);
    /// Cuts the path below the element of the first accepted type that it holds.
    virtual VEKPathElement* CheckPath(VEKPathElement* path, int valuating);
    virtual VEKPathElement* ExtraProcessPath(VEKPathElement* path, int valuating, VEKBaseUnknown_var value);

    /// Show the value and the pre-value; the engine calls them when the behaviour has VEKAgentHighlights.
    virtual void PutIntoHSO();
    virtual void PutIntoPSO();

protected:
    /// Answers the object that the checked path stands for, and may change the path's leaf; null refuses the path.
    virtual VEKBaseUnknown_var Featurize(VEKPathElement& path, int valuating);

    bool TakesMany() const { return (GetBehavior() & (VEKAgentTakesMany | VEKAgentTakesManyWithPalette)) != 0; }
    VEKPathElement* GetPreValue() const { return _preValue.Get(); }
    VEKPathElement* GetPathInPSO() const { return _pathInPSO.Get(); }
    void SetPathInPSO(VEKPathElement* path) { _pathInPSO = VEKShare(path); }

    void TakeValue(VEKBaseUnknown& value) override;
    void TakePreValue(VEKBaseUnknown* value) override;

private:
    VEKRef<VEKPathElement> ProcessPath(VEKRef<VEKPathElement> path, int valuating);
    void Keep(VEKPathElement* path);

    VEKListValVEKString _types;
    VEKRef<VEKSO> _values = VEKMake<VEKSO>();
    VEKRef<VEKPathElement> _value;
    VEKRef<VEKPathElement> _triedValue;
    VEKRef<VEKPathElement> _preValue;
    VEKRef<VEKPathElement> _pathInHSO;
    VEKRef<VEKPathElement> _pathInPSO;
    int _modifier = 0;
};
