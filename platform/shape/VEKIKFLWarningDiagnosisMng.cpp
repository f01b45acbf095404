/*
 * Keeps, for a part, the diagnoses that its features report while collecting is switched on.
 * Entries pile up in one list in order of arrival, and both queries filter that list when asked.
 * Stopping only blocks new entries, so what was gathered stays readable until it is cleared.
 */
#include <shape/VEKIKFLWarningDiagnosisMng.h>

#include <foundation/VEKDictionary.h>
#include <shape/VEKShapeTypes.h>
#include <topology/VEKYRTDiagnosis.h>

namespace {

class WarningManager final : public VEKExtension<VEKIKFLWarningDiagnosisMng>
{
public:
    void AddDiagnosis(const VEKISpecObject_var& feature, VEKRef<VEKYRTDiagnosis> diagnosis) override
    {
        if (!_collecting || !feature || !diagnosis)
            return;
        const int stamp = feature->GetUpdateStamp();
        // Only entries with another stamp go, so several diagnoses from one update add up: two at
        // stamp 4 both stay, and the first at stamp 5 replaces them.
        std::erase_if(_entries, [&](const Entry& entry) { return feature == entry.feature && entry.stamp != stamp; });
        _entries.push_back({feature.Get(), stamp, std::move(diagnosis)});
    }

    std::vector<VEKRef<VEKYRTDiagnosis>> GetDiagnoses(const VEKISpecObject_var& feature) const override
    {
        std::vector<VEKRef<VEKYRTDiagnosis>> diagnoses;
        for (const Entry& entry : _entries)
            if (feature && feature == entry.feature)
                diagnoses.push_back(entry.diagnosis);
        return diagnoses;
    }

    void ClearDiagnoses() override { _entries.clear(); }

    int GetFeaturesWithWarnings(VEKListValVEKISpecObject_var& oFeatures) const override
    {
        // A separate list counts a feature with three diagnoses once, and keeps what the caller's
        // list already held out of the returned number.
        VEKListValVEKISpecObject_var features;
        for (const Entry& entry : _entries)
            if (const VEKISpecObject_var feature = entry.feature.Get();
                feature && !feature->IsRemoved() && !features.Contains(feature))
                features.Append(feature);
        oFeatures.Append(features);
        return features.Size();
    }

    void StartCollecting() override { _collecting = true; }
    void StopCollecting() override { _collecting = false; }

private:
    struct Entry
    {
        // Weak, so that a stored diagnosis does not keep its feature alive.
        VEKWeak<VEKISpecObject> feature;
        int stamp;
        VEKRef<VEKYRTDiagnosis> diagnosis;
    };

    std::vector<Entry> _entries;
    bool _collecting = false;
};

VEK_EXTEND(WarningManager, VEKShapeType::Part);

} // namespace
