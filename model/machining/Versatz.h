// CVersatz: the step joint, the bevelled end of a strut (the first member) notched into the side of
// the member it bears on. Its head body is the notch solid: a front notch at the toe of the bevel
// (kind 0), a heel notch at its heel (kind 1), both (kind 2, the double step joint) or a front notch
// with a tenon below it (kind 3). The end must be bevelled about exactly one cross-section axis and
// border only the member's four long faces.
//
// The head face seen across the bevel axis is the slope line from the heel B to the toe A, α its
// angle to the member's length. The heel notch of depth t1 lies t1 / tan α in from B, its second
// face square to the first (kind 1) or 10·eps below the face plane (kind 2, so that the two notches
// never meet in a point). The front notch of depth t2 halves the angle at A: its bottom lies
// t2·tan(α/2) back from A. The polygon is extruded across the member by S, the face's width.
#pragma once

#include "geometry/Punkt.h"
#include "model/machining/KopfBearbeitung.h"
#include "values/Double.h"
#include "values/Int.h"

class CVersatz : public CKopfBearbeitung
{
    DECLARE_SERIAL(CVersatz)
public:
    static constexpr WORD kVersion = 2;
    static constexpr int kStirnversatz = 0;
    static constexpr int kFersenversatz = 1;
    static constexpr int kDoppelterVersatz = 2;
    static constexpr int kStirnversatzMitZapfen = 3;

    // For reading: both points zero, kind 0, depths 0 and unset.
    CVersatz();
    // The step joint of the hard member's end that meets the soft member; the kind from the
    // settings, the depths too with bMitStandardwerten (else they are filled at the first build).
    // It enters the store and opens its dialog.
    CVersatz(CBearbeitetesHolz* pWeichHolz, CBearbeitetesHolz* pHartHolz, bool bMitStandardwerten);
    // At the end (nAmEnde 0 the start), the kind from the settings or given; with bInDatenbank it
    // enters the store. It attaches no member.
    CVersatz(int nAmEnde, BOOL bInDatenbank, bool bMitStandardwerten);
    CVersatz(int nAmEnde, int nArt, BOOL bInDatenbank, bool bMitStandardwerten);

    void CreateValueMap() override;
    void RegisterWerte() override;
    // OK: the strut is recomputed and the command starts again.
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: the picks' selections go and the sheet is built anew.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    // By kind "Heel Notch", "D.B. Shoulder Notch", "Notched Housing with tenon", "Notched Housing".
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    // 10 for the front notch with tenon, 5 for the others.
    int GetKopfAnschlussArt() const override
    {
        return m_VersatzArt.m_Value == kStirnversatzMitZapfen ? 10 : 5;
    }
    // The head face, when a step joint can be made on it.
    CHolzFlaeche* GetKopfFlaeche(const CBearbeitetesHolz* pHolz) const override;
    BOOL ErzeugeKopfKoerper(CBearbeitetesHolz* pHolz, CRefPointer<CHolzMultiPlane>& koerper) override;
    // The step joint's page: kind, front depth, heel depth.
    void DoDialog(BOOL bModal, UINT nCBID, void* uData) override;

    const Int& GetVersatzArt() const { return m_VersatzArt; }
    const Double& GetStirntiefe() const { return m_Stirntiefe; }
    const Double& GetFersentiefe() const { return m_Fersentiefe; }
    const CPunkt& GetStirnPunkt() const { return m_StirnPunkt; }
    const CPunkt& GetFersenPunkt() const { return m_FersenPunkt; }

    // The head machining's part, version 2: the toe and heel points, the kind and both depths;
    // version 1 without the points.
    void Serialize(CArchive& ar) override;

    // The slope of a head face a step joint can be made on: its toe A and its heel B along the face's
    // edge, the face's width across the slope S, and the slope's angle α to the member's length.
    struct SVersatzRahmen
    {
        CPunkt a, b, s;
        double dAlpha = 0.0;
    };
    // The head face when it is bevelled about one cross-section axis and borders only long faces,
    // with its slope filled in when asked; null otherwise.
    CHolzFlaeche* PruefeVersatzFlaeche(const CBearbeitetesHolz* pHolz, SVersatzRahmen* pRahmen) const;

private:
    void UebernehmeEinstellungen(int nArt, bool bMitStandardwerten);

    CPunkt m_FersenPunkt;
    CPunkt m_StirnPunkt;
    Int m_VersatzArt;
    Double m_Stirntiefe;
    Double m_Fersentiefe;
};
DECLARE_RUNTIME_CLASS_OF(CVersatz)
