// CKopfMuster: the head pattern of a member end, the ordered cuts (CAbschnittMuster) that together
// say how a member is cut where it ends at a carrier edge. Member patterns hold one for each end,
// carrier edges one for the members that end on them, and the member cut builds its head planes
// from them. Shared through counted pointers. Declared here, where the carrier edges hold it; the
// code lives with the roof members (model/roofmembers/KopfMuster.cpp).
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "model/carriers/AbschnittMuster.h"

class CKopfMuster : public CRefObject
{
    DECLARE_SERIAL(CKopfMuster)
public:
    // One square cut, as the archive makes one to read into.
    CKopfMuster() : CKopfMuster(CAbschnittMuster::kRechtwinklig, 0.0) {}
    // One cut of the kind, set back by the offset.
    CKopfMuster(int nArt, double dVersatz);
    // One free-angle cut.
    CKopfMuster(double dWinkel, double dVersatz);
    // Copies of the other's cuts (without their azimuth overrides).
    CKopfMuster(const CKopfMuster& andere);
    CKopfMuster& operator=(const CKopfMuster&) = delete;

    // Appends one cut.
    void AddAbschnitt(int nArt, double dVersatz);
    virtual void AddAbschnitt(double dWinkel, double dVersatz);
    int GetAnzahl() const { return m_abschnitte.GetSize(); }
    // Cut i, 0-based and cyclic; the null-pointer error for a pattern without cuts.
    CAbschnittMuster& GetElement(int i) const;
    void RemoveAbschnitt(int i);
    // Copies of the other's cuts in place of this pattern's.
    void Kopiere(const CKopfMuster& andere);

    // The unit normal of cut i's plane (CAbschnittMuster::GetSchnittNormale); the null vector for
    // an index out of range.
    virtual CPunkt GetSchnittNormale(int i, const CTraegerKante* pKante, const CTraegerFlaeche* pFlaeche,
                                     const CBasePosition* pPosition) const;
    // Every cut takes the active flag.
    void SetAktiv(int nAktiv);
    // As many cuts, cut by cut alike (CAbschnittMuster::IstGleich).
    BOOL IstGleich(const CKopfMuster& andere) const;
    // The free-angle cuts that the plane leaves free and that rise turn half round, down the other
    // way (the head of the other side of a hip).
    void Wende(const CTraegerFlaeche* pFlaeche);

    // Its version word first, with no base part: version 4 the cuts as an object array of base 0,
    // which reading refuses with another base, an empty entry or an object of another class;
    // versions 1 to 3 are read as LiesAlteFassung reads them.
    void Serialize(CArchive& ar) override;
    // The forms 1 to 3: a 16-bit count, then that many cuts in their plain form of the same
    // version; the cuts there are overwritten in order, further ones appended. The member
    // pattern's reader of old files calls it directly.
    void LiesAlteFassung(CArchive& ar, WORD wVersion);

private:
    CRefObjectMemberArray<CAbschnittMuster> m_abschnitte{0};
};
DECLARE_RUNTIME_CLASS_OF(CKopfMuster)
