// CBauvorhaben: the project root, as far as the project document needs it. It is a stored object of
// the project file with its data version, construction mode, the two version notes of an old
// project, the project's file name and its storeys by name with the number of their ground plans
// and floors. The ground-plan subsystem takes this class over with the storeys themselves.
#pragma once

#include "core/RuntimeClassOf.h"
#include "core/store/DataBaseObject.h"

#include <vector>

class CBauvorhaben : public CDataBaseObject
{
    DECLARE_SERIAL(CBauvorhaben)
public:
    // The version of the project data this program writes.
    static constexpr WORD kDatenVersion = 21;

    // What a storey holds, as far as the document asks.
    struct Geschoss
    {
        CString strName;
        int nGrundrisse = 0;
        int nBoeden = 0;
    };

    // Mode 1 is a new empty project; mode 0 the initial root of a file that held none.
    explicit CBauvorhaben(int nModus = 0);

    void Serialize(CArchive& ar) override;

    // Whether some storey has ground plans.
    BOOL IsValid() const;
    // With bVoll: the storeys' ground plans and floors; 0 for an empty project.
    int GetGeschossInhalt(BOOL bVoll) const;
    void AddGeschoss(const Geschoss& geschoss) { m_Geschosse.push_back(geschoss); }
    const std::vector<Geschoss>& GetGeschosse() const { return m_Geschosse; }

    // The passes after loading: over the storeys and ground plans of a valid root, and once over
    // the storeys at the end of an open. Their work comes with the storeys.
    virtual void PruefeKonsistenz() {}
    virtual void GeschosseNachLaden() {}

    WORD m_nDatenVersion = kDatenVersion;
    // 0 not chosen, 1 one construction layer, 2 several layers.
    int m_nKonstruktionsModus = 0;
    CString m_strVersionsNotiz1;
    CString m_strVersionsNotiz2;
    // The project file's name without folder and extension.
    CString m_strDateiName;

private:
    std::vector<Geschoss> m_Geschosse;
};
DECLARE_RUNTIME_CLASS_OF(CBauvorhaben)

// The project root of the current document; null when there is none.
CBauvorhaben* GetBauvorhaben();
