// CHausGrund: a ground plan, one closed polygon of house sides on a storey. Every side has a length
// and a corner angle to the side before it; the polygon is laid out from the ground plan's origin
// and start angle. Dormers, trusses and floor plates are ground plans of their own kind.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Punkt.h"
#include "geometry/curves/TKurve.h"
#include "geometry/solids/KoerperKanten.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"
#include "values/identity/KennungsObject.h"

class CAbbildung;
class CGeschoss;
class CKonstruktionsDachflaechenDialogTyp;
class CObjKante;
class CObjPunkt;
class CStringArray;
class CWand;
class CWandhoehe;

class CHausGrund : public CKennungsObject
{
    DECLARE_SERIAL(CHausGrund)
public:
    CHausGrund();
    explicit CHausGrund(CGeschoss* pGeschoss);
    // A copy for the storey; with bNeueSeitenNummern the sides draw new serial numbers, with
    // bNeueNummer the ground plan does.
    CHausGrund(const CHausGrund& quelle, CGeschoss* pGeschoss, BOOL bNeueSeitenNummern, BOOL bNeueNummer);
    ~CHausGrund() override;
    CHausGrund(const CHausGrund&) = delete;
    CHausGrund& operator=(const CHausGrund&) = delete;

    // Stored in version 4; versions 1 to 4 are read.
    void Serialize(CArchive& ar) override;

    // ----- Recomputation
    // Only while the building computation runs: with TRUE the ground plan, its storey's floors and
    // all its walls become dirty; with FALSE every wall's mark is cleared.
    virtual void SetBerechnen(BOOL bBerechnen);
    virtual BOOL IsBerechnen() const { return m_bBerechnen; }

    // ----- Placement
    virtual CGeschoss* GetGeschoss() const;
    void SetGeschoss(CGeschoss* pGeschoss);
    // The origin at the lower height of the wall heights; throws the null-pointer text without them.
    virtual CPunkt GetUrsprung() const;
    // Moves the origin and keeps the sides where they are; answers the number of sides.
    virtual int SetUrsprung(const CPunkt& ursprung);
    virtual int SetUrsprung(double x, double y, double z);
    // Maps origin, start angle and the sides' layer build-ups; only affine maps move anything.
    virtual void Transformieren(const CAbbildung* pAbbildung);
    // The start angle of side 1 in radians.
    virtual double GetWinkel() const { return m_Winkel; }
    // Fewer than three sides, or an outline that does not close.
    virtual BOOL IsUngueltig();

    // ----- Texts
    // Text 40012, a colon and the identity number.
    virtual CString GetBezeichnung() const;
    virtual CString GetNummerText() const;
    // The name, the origin and the start angle as four lines.
    virtual void GetInfoTexte(CStringArray& zeilen) const;
    using CKennungsObject::GetBezeichnung;
    void GetBezeichnung(CString& text) const override { text = GetBezeichnung(); }
    void GetKurzBezeichnung(CString& text) const override { text = GetNummerText(); }

    // ----- Roof
    // The roof computation of the ground plan; FALSE when there is nothing to compute.
    virtual BOOL BerechneDach();
    virtual BOOL IsGaupe() const { return FALSE; }
    // Invalid, or some side's roof plane changed.
    BOOL IsDachGeaendert();

    // ----- Identity and dialog
    // The position in the storey's list (without storey, in the roof-ground storey's list).
    int GetNummer() const override;
    int GetKennungsTyp() const override { return kHausGrund; }
    void CreateValueMap() override;
    // Entered origin or angle make the ground plan recompute its roof; the views redraw.
    int EndData(UINT nCBID, void* uData) override;

    // ----- Sides (indices 1-based; accessors answer null outside 1..count)
    CWand* GetHausseite(int n) const;
    CKonstruktionsDachflaechenDialogTyp* GetDachflaechenTyp(int n) const;
    int GetAnzahlHausseiten() const { return static_cast<int>(m_Hausseiten.GetSize()); }
    int GetAktuelleHausseiteNr() const { return m_nAktuelleHausseite; }
    // Sets the current index when it is in range; the current side, null for none.
    CWand* SetAktuelleHausseite(int n);
    int NaechsteHausseite();
    int VorherigeHausseite();
    CKonstruktionsDachflaechenDialogTyp* GetAktuellenDachflaechenTyp() const;
    // The index of the side, 0 when absent.
    int FindeHausseite(const CWand* pSeite) const;
    CWand* GetErsteHausseite() const;
    CWand* GetLetzteHausseite() const;
    // The neighbours of a side; around the ends only with bRing and a valid ground plan.
    CWand* GetVorgaenger(const CWand* pSeite, BOOL bRing);
    CWand* GetNachfolger(const CWand* pSeite, BOOL bRing);
    // Append to the array and answer its count; nothing when a side is missing.
    int GetHausseiten(CRefObjectArray<CWand>& waende) const;
    int GetInnenwaende(CRefObjectArray<CWand>& waende) const;
    int GetAlleWaende(CRefObjectArray<CWand>& waende) const;
    const CRefObjectArray<CWand>& GetSeitenArray() const { return m_Hausseiten; }

    // ----- Outline
    // The corner points laid out from the origin: count + 1 points, the last closing the polygon.
    void GetEckpunkte(CRefObjectArray<CObjPunkt>& punkte) const;
    // One edge per pair of consecutive outline points; no edge has length 0.
    void GetKanten(CRefObjectArray<CObjKante>& kanten) const;
    // The outline makes a closed and consistent curve.
    BOOL IsKurveGueltig() const;
    // Turns the corner angles round when the outline runs the wrong way, telling the user.
    void PruefeUmlaufsinn();
    // Drops the cached validity.
    void VerwerfePruefung() { m_Ungeschlossen = Int(); }

    // ----- Editing the sides
    // Appends the side; it becomes the current one.
    int AnhaengenHausseite(CWand* pSeite, BOOL bBerechnen);
    // The lengths and angles of the sides from count + 1 points; other counts change nothing.
    void SetPunkte(const CRefObjectArray<CObjPunkt>& punkte, BOOL bGeschlossen);
    // Splits side n at the point: a new side of its thickness and angle in front of it ends there,
    // the old one continues straight on; both get the old side's layers.
    void TeileHausseite(int n, const CPunkt& punkt);
    // Removes the side wherever it is in the array.
    void RemoveHausseite(CWand* pSeite);
    // Removes side n; without bOhneHausgrundLoeschen a ground plan left without sides is deleted
    // through the input sheet. 0.
    int RemoveHausseiteAt(int n, BOOL bOhneHausgrundLoeschen);

    // ----- Values
    CWandhoehe* GetWandhoehe() const;
    Int GetIntWert() const { return m_Schalter; }
    Int GetDachGruppe() const { return m_DachGruppe; }
    const CAffineAbbildung& GetAbbildung() const { return m_Abbildung; }
    // The cyclic 1-based index rule: (n - 1) mod count + 1.
    static int ZyklischerIndex(int n, int nAnzahl);

    LONG m_nReserve = 0;
    // Set while the roof computation of the ground plan runs.
    BOOL m_bDachAusstehend = FALSE;
    BOOL m_bDialogOffen = FALSE;
    int m_nReserve4 = 0;
    int m_nReserve6 = 0;
    // 1 after an edit that changes the roof.
    BOOL m_bDachBerechnen = FALSE;
    int m_nSeriennummer = 0;
    // A switch of the ground plan that the roof-layer information reads; stored in 16 bits.
    Int m_Schalter;
    Double m_Laenge;
    // 1: every side added gets its layers numbered from the outside.
    Int m_Ausrichtung;
    Double m_UrsprungX;
    Double m_UrsprungY;
    // The start angle of side 1 ("Building angle").
    Winkel m_Winkel;
    Double m_Zahl;
    // Roofs of ground plans with the same group are united when roofs are intersected jointly.
    Int m_DachGruppe;
    String m_Name;

    // The edge curve of its roof planes goes; it is made anew from the sides.
    void VerwerfeDachKurve() { m_pDachKurve = nullptr; }

private:
    // Walks the outline, handing each corner to the visitor; answers the last corner.
    template <class Besucher> CPunkt Umriss(Besucher&& besuche) const;
    BOOL IsGeschlossen() const;
    void Initialisiere();
    void ReadVersion(CArchive& ar, WORD wVersion);
    void SchreibeVersion4(CArchive& ar);

    BOOL m_bBerechnen = FALSE;
    CAffineAbbildung m_Abbildung;
    CRefObjectArray<CWand> m_Hausseiten;
    int m_nAktuelleHausseite = 0;
    CPtr<CGeschoss> m_pGeschoss;
    // The roof-plane edges of old project files, kept only to be stored again.
    CRefPointer<CTKurve<CDachflaechenKantenTyp>> m_pDachKurve;
    // The last closure check while it is set: 1 not closed.
    Int m_Ungeschlossen;
    CRefPointer<CWandhoehe> m_pWandhoehe;
};
DECLARE_RUNTIME_CLASS_OF(CHausGrund)
