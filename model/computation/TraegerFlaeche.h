// CTraegerFlaeche: the carrier plane face, a face of the building's carrier body. It keeps its
// identification, its state in the recomputation, its kind, reference point, number and
// calculation flag; the rest of the carrier plane belongs to the building computation.
#pragma once

#include "geometry/areas/TFlaeche.h"
#include "geometry/solids/KoerperKanten.h"
#include "geometry/solids/TMultiPlane.h"

#include <vector>

class CGeschoss;
class CKennungsObject;
class CTraegerKennung;
class CZangenTeilung;

class CTraegerFlaeche : public CTFlaeche<CTraegerKante>
{
    DECLARE_SERIAL(CTraegerFlaeche)
public:
    // The face state while its identification recomputes it (bits 0-2 of the flag word).
    enum Zustand
    {
        Unveraendert = 0,
        Geaendert = 1,
        Alt = 2, // waiting to be paired, or consumed
        Neu = 3
    };

    explicit CTraegerFlaeche(CGeoSet* pSet = nullptr);
    ~CTraegerFlaeche() override;
    CFlaeche* CreateFlaeche(CGeoSet* pSet) override;

    int GetZustand() const { return m_nFlags & 0x7; }
    void SetZustand(int nZustand) { m_nFlags = (m_nFlags & ~0x7) | (nZustand & 0x7); }
    // The kinds of carrier planes by what they carry.
    enum Art
    {
        kArtDach = 1,
        kArtFolgeflaeche = 2, // a roof plane following the one below it
        kArtDachArt3 = 3,
        kArtWand = 5,
        kArtBalkenlage = 6,
        kArtZangen = 7,
        kArtErgebnis = 8, // a piece rebuilt from a planar boolean
        kArtAufschiebling = 11,
        kArtSchichtAussen = 14,
        kArtSchichtInnen = 15,
        kArtSchichtKopf = 16
    };

    // Bits 6-11 of the flag word; the sub-kind is bits 3-5.
    int GetArt() const { return (m_nFlags >> 6) & 0x3F; }
    int GetUnterArt() const { return (m_nFlags >> 3) & 0x7; }
    void SetArt(int nUnterArt, int nArt);
    static BOOL IsDachArt(int nArt)
    {
        return nArt == kArtDach || nArt == kArtFolgeflaeche || nArt == kArtDachArt3 || nArt == kArtAufschiebling;
    }
    BOOL IsDachflaeche() const { return IsDachArt(GetArt()); }
    // The layer kinds 14, 15 and 16.
    BOOL IsSchichtflaeche() const;

    // Plan angles in radians of the plane's horizontal direction and of its reference direction;
    // the building computation gives them to the plane it builds.
    double GetRichtung() const { return m_dRichtung; }
    double GetBezugsRichtung() const { return m_dBezugsRichtung; }
    void SetRichtungen(double dRichtung, double dBezugsRichtung);
    // A copy of the geometric plane; the level plane through the origin when there is none.
    using CFlaeche::GetEbene;
    void GetEbene(CEbene& out) const;
    // Appends copies of the outline's corners, which the caller deletes.
    void GetPunkte(CArray<CPunkt*>& punkte) const;
    // The smallest and largest signed distance of the outline's corners from the plane e; FALSE,
    // the outputs untouched, without outline.
    BOOL GetAbstandsBereich(const CEbene& e, double& dMin, double& dMax) const;
    // The x and y extents of the two corners furthest back and forth along the plane's level
    // direction, in the frame at the reference point with the level and the up-slope directions as
    // axes; FALSE, the outputs untouched, without outline. pUrsprung stands in for the reference
    // point when given.
    BOOL GetAusdehnung(double& dXMin, double& dXMax, double& dYMin, double& dYMax,
                       const CPunkt* pUrsprung = nullptr) const;
    // The carrier edges over all curves, each read along its curve; edges without both ends left out.
    std::vector<CTraegerKante*> GetTraegerKanten() const;

    const CPunkt& GetBezugspunkt() const { return m_bezugspunkt; }
    void SetBezugspunkt(const CPunkt& p) { m_bezugspunkt = p; }
    int GetNummer() const { return m_nNummer; }
    void SetNummer(int nNummer) { m_nNummer = nNummer; }
    int GetRechenflag() const { return m_nRechenflag; }
    void SetRechenflag(int nWert) { m_nRechenflag = nWert; }

    CTraegerKennung* GetKennung() const;
    void SetKennung(CTraegerKennung* pKennung);
    // The first source of the face's identification, or null.
    CKennungsObject* GetKennungsObjekt() const;
    // The tie-beam division lying on a plane of kind 7, or null. The building computation answers.
    virtual CZangenTeilung* GetZangenTeilung() const { return nullptr; }
    // The storey the plane belongs to by its identity object, or null. The building computation
    // answers.
    virtual CGeschoss* GetGeschoss() const { return nullptr; }

    // The plane this one is paired with, which keeps both out of the computation's plane sets; not
    // owned, forgotten when it dies.
    CTraegerFlaeche* GetPartner() const { return m_pPartner; }
    void SetPartner(CTraegerFlaeche* pPartner) { m_pPartner = pPartner; }

    // Whether the centroid lies further along the plane's level direction than the other face's;
    // on a tie, further up the slope.
    BOOL LiegtHinter(const CTraegerFlaeche& andere) const;
    // Takes over the other face's geometry: 1 changed, 2 the same already, 0 failed.
    int BildeAusObjekt(const CTraegerFlaeche& andere);
    // Takes over the other plane's geometry, identification, kind word, reference point and number.
    void Kopieren(const CTraegerFlaeche& andere);

private:
    CRefPointer<CTraegerKennung> m_pKennung;
    int m_nFlags = 0;
    CPunkt m_bezugspunkt;
    int m_nNummer = 0;
    int m_nRechenflag = 0;
    double m_dRichtung = 0.0;
    double m_dBezugsRichtung = 0.0;
    CPtr<CTraegerFlaeche> m_pPartner;
};
DECLARE_RUNTIME_CLASS_OF(CTraegerFlaeche)

template <> struct CTMultiPlaneArt<CTraegerFlaeche>
{
    static constexpr const char* pszName = "CTMultiPlane_CTraegerFlaeche";
    using Kante = CTraegerKante;
};
