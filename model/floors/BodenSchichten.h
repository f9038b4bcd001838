// The floor layer sets of a storey: CBodenschichten, the layers of the storey's joist layer, which
// also holds the storey's floor build-ups (CBodenaufbauschichten) and ceiling sub-constructions
// (CUnterbauschichten), the linings under roof planes (CDachunterbauschichten), and the
// floor-plate carrier arrays of a storey. This is the least the storey and its rooms need: the
// sets with their stored form and the region each build-up lies on; the floor subsystem fills in
// how a build-up is computed on its region, and the carrier arrays.
#pragma once

#include "model/carriers/TraegerFlaeche.h"
#include "model/floors/BodenBereich.h"
#include "model/layers/Schichten.h"

#include <utility>
#include <vector>

class CGeschoss;

// A build-up that lies on a region of a storey.
class CBereichsAufbau : public CSchichten
{
    DECLARE_DYNAMIC(CBereichsAufbau)
public:
    // The build-up holds the region it lies on, which points back at it; the region may be null.
    void SetBereich(CBodenaufbau_Wahl_Traegerflaeche* pBereich);
    CBodenaufbau_Wahl_Traegerflaeche* GetBereich() const { return m_pBereich; }

private:
    CRefPointer<CBodenaufbau_Wahl_Traegerflaeche> m_pBereich;
};
DECLARE_RUNTIME_CLASS_OF(CBereichsAufbau)

class CBodenaufbauschichten : public CBereichsAufbau
{
    DECLARE_SERIAL(CBodenaufbauschichten)
};
DECLARE_RUNTIME_CLASS_OF(CBodenaufbauschichten)

class CUnterbauschichten : public CBereichsAufbau
{
    DECLARE_SERIAL(CUnterbauschichten)
};
DECLARE_RUNTIME_CLASS_OF(CUnterbauschichten)

class CDachunterbauschichten : public CBereichsAufbau
{
    DECLARE_SERIAL(CDachunterbauschichten)
};
DECLARE_RUNTIME_CLASS_OF(CDachunterbauschichten)

class CBodenschichten : public CSchichten
{
    DECLARE_SERIAL(CBodenschichten)
public:
    CBodenschichten() = default;
    explicit CBodenschichten(CGeschoss* pGeschoss);
    ~CBodenschichten() override;

    // The layer set, then version 2: the build-ups, the sub-constructions and the storey; version 1
    // held the storey only.
    void Serialize(CArchive& ar) override;

    // The layers go, and the build-ups and sub-constructions with them.
    void Leeren();

    CRefObjectArray<CBodenaufbauschichten> m_Bodenaufbauten;
    CRefObjectArray<CUnterbauschichten> m_Unterbauten;
    CPtr<CGeschoss> m_pGeschoss;
};
DECLARE_RUNTIME_CLASS_OF(CBodenschichten)

// The carrier planes of a storey's floor plates.
class CBodenplatten_Traegerflaeche_Array : public CRefObject
{
    DECLARE_DYNAMIC(CBodenplatten_Traegerflaeche_Array)
public:
    // A floor-plate carrier plane joins the array with its thickness.
    void Add(CTraegerFlaeche* pFlaeche, double dDicke);
    int GetAnzahl() const { return static_cast<int>(m_Flaechen.size()); }
    // Plane i from 1 and its thickness.
    CTraegerFlaeche* GetFlaeche(int i) const;
    double GetDicke(int i) const;

private:
    std::vector<std::pair<CRefPointer<CTraegerFlaeche>, double>> m_Flaechen;
};
DECLARE_RUNTIME_CLASS_OF(CBodenplatten_Traegerflaeche_Array)
