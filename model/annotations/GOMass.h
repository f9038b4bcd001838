// CGOMass: a dimension chain: a straight dimension line along a direction in the model with its
// points, each a signed distance from a base point, read as a chain of distances or as positions
// from a reference point. Users make chains on sheets; drawings generate them in numbers and find
// them again in the store when they are rebuilt, so that what the user changed survives.
#pragma once

#include "core/FeldPtr.h"
#include "core/GraphObjArray.h"
#include "core/ScopedInstall.h"
#include "core/store/DataBaseObject.h"
#include "geometry/Punkt.h"
#include "geometry/Punkt2D.h"
#include "model/annotations/MassItem.h"
#include "sprache/common/ids/GraphicsIds.h"

#include <memory>
#include <vector>

class CAbbildung;
class CKante2D;
class CGOText;

// "/NORID": generated chains are never found again in the store, so a rebuild replaces them all.
struct MassOhneWiedererkennung
{
    static bool IsAn();
    static void Setze(bool bAn);
};

// What chains read of the application and of the objects they label: its settings. The
// application installs its own; the defaults are a plain program's.
class CMassDienste : public CInstallierbar<const CMassDienste>
{
public:
    virtual ~CMassDienste() = default;
    // "Show grayed measures": hidden chains show on screen.
    virtual BOOL ZeigeGraueMasse() const { return FALSE; }
    // The text pen of dimension texts: the one the angle dimensions take.
    virtual int GetMassTextStift() const;
    // The printer profile's switch that prints the marks with pen 17.
    virtual BOOL DruckeMarkenMitStift17() const { return FALSE; }
    // A length in the program's current unit.
    virtual CString FormatLaenge(double dMeter) const;
    // The label a linked object writes on the dimension line and the model point it refers to;
    // false when it writes none. Openings and wall corners answer once their subsystems install it.
    virtual BOOL GetBeschriftung(const CDataBaseObject& /*objekt*/, CString& /*text*/,
                                 CPunkt& /*punkt*/) const
    {
        return FALSE;
    }
};

class CGOMass : public CDataBaseObject
{
    DECLARE_SERIAL(CGOMass)
public:
    static constexpr WORD kVersion = 3;
    // Distances or positions from the reference point.
    static constexpr WORD kAbstaende = 0;
    static constexpr WORD kPositionen = 1;
    // The sheet weighs a chain's pick distance by this, so that it wins among equals.
    static constexpr double kPickFaktor = 0.98;
    // Set on every chain when it is made.
    static constexpr DWORD kMassStatus = 0x4000;

    // For the archive.
    CGOMass();
    // Base point the first point, direction towards the second, normalised; no points.
    CGOMass(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer, const CPunkt& p1, const CPunkt& p2,
            double dLinienAbstand, double dTextSeite, WORD wMassArt, WORD wMarkenArt, WORD wReserve,
            int nGeneriert);
    // The direction from two angles (the polar form of the point), of length 1.
    CGOMass(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer, const CPunkt& basis, double dWinkel1,
            double dWinkel2, double dLinienAbstand, double dTextSeite, WORD wMassArt, WORD wMarkenArt,
            WORD wReserve, int nGeneriert);
    // Everything but the linked objects; every point copied.
    CGOMass(const CGOMass& andere);
    ~CGOMass() override;
    CGOMass& operator=(const CGOMass&) = delete;

    // Version 3: the store part, the graphic object, the linked objects, base point, direction, the
    // chain's settings and its points; reads versions 1 to 3.
    void Serialize(CArchive& ar) override;

    // Adds a point at the distance (Algorithms of the insertion: sorted, duplicates within 1e-7
    // discarded but shown again, the reference point kept on its point). Always true.
    BOOL AddMassItem(double dAbstand, WORD wLayer, BOOL bVergleich, BOOL bReferenz, WORD wStift,
                     const CGraphObj* pAnker1, const CGraphObj* pAnker2, BOOL bUeberschreiben);
    BOOL AddMassItemVonPunkt(const CPunkt& punkt, WORD wLayer, BOOL bVergleich, BOOL bReferenz, WORD wStift,
                             const CGraphObj* pAnker1, const CGraphObj* pAnker2, BOOL bUeberschreiben);
    // The signed distance of the point's foot on the line from the base point.
    double GetMassWert(const CPunkt& punkt) const;
    // With bGezeigt the points the last paint showed, else all.
    int GetAnzahl(BOOL bGezeigt) const;
    const CMassItem& GetMassItem(int nIndex) const { return *m_Punkte[static_cast<std::size_t>(nIndex)]; }
    CMassItem& GetMassItem(int nIndex) { return *m_Punkte[static_cast<std::size_t>(nIndex)]; }
    void ResetReferenz();
    int GetReferenz() const { return m_nReferenz; }
    void SetReferenz(int nReferenz) { m_nReferenz = nReferenz; }
    int GetGewaehlt() const { return m_nGewaehlt; }
    void SetGewaehlt(int nGewaehlt) { m_nGewaehlt = nGewaehlt; }
    void SetLesbarkeit(int nModus) { m_nLesbarkeit = nModus; }
    void AddVerknuepfung(CDataBaseObject* pObjekt) { m_Verknuepfungen.Add(pObjekt); }
    const Feld_Ptr<CDataBaseObject>& GetVerknuepfungen() const { return m_Verknuepfungen; }
    // In a generated chain the picked point is hidden or shown again, else removed; none is picked
    // afterwards.
    void LoescheMass();

    // The stored chain equal to this one for the area: the same view, linked objects, plane, layer
    // and compared distances; the last that matches. Null with /NORID or a short direction.
    CGOMass* FindInDataBase(const CZeichenBereich* pBereich) const;
    // Merges the chains a drawing generated for the area with the stored ones: found ones are kept
    // and leave the array, stale generated chains of the area's view leave the store, the rest
    // enter it with kind numbers 1, 2, 3... A nested call returns at once. The nesting depth after
    // the call.
    static int ReplaceInDataBase(const CZeichenBereich* pBereich, CGraphObjArray& neue);

    // The pen of the own display data, not inherited.
    virtual WORD GetEigenerStift() const { return GetGraphObjDaten()->m_Stift; }
    // Maps the base point and turns the direction.
    virtual void Transformiere(const CAbbildung& abbildung);
    UINT GetKontextMenue() const override { return IDR_MASS_PROPERTY; }
    double GetPickFaktor() const override { return kPickFaktor; }

    // Drawing (GOMassZeichnen.cpp).
    int Paint(const CZeichenBereich* pBereich, CDC* pDC, BOOL bStift) const override;
    WORD SammleKanten(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    WORD SammleTexte(const CZeichenBereich* pBereich, CGraphObjArray* pArray) override;
    BOOL GetAbstand(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override;
    BOOL GetAbstand2(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override
    {
        return GetAbstand(pBereich, pPunkt, pAbstand);
    }
    BOOL GetRect(const CZeichenBereich*, CRect2D*) override { return TRUE; }
    // The corners at -h and +h across the first and last shown points, in drawing coordinates.
    BOOL GetUmriss(const CZeichenBereich* pBereich, CPunkt2D ecken[4]) const;
    // The first (last) point, of the shown ones only when asked: on the measured line with
    // bBasisLinie, else on the dimension line. False when there is none.
    BOOL GetErsterPunkt(const CZeichenBereich* pBereich, CPunkt2D& punkt, BOOL bNurGezeigte,
                        BOOL bBasisLinie) const;
    BOOL GetLetzterPunkt(const CZeichenBereich* pBereich, CPunkt2D& punkt, BOOL bNurGezeigte,
                         BOOL bBasisLinie) const;
    // The point of the index when it is shown: on the dimension line with bAufMassLinie, else on
    // the measured line.
    BOOL GetMassPunkt(const CZeichenBereich* pBereich, int nIndex, BOOL bAufMassLinie, CPunkt2D& punkt) const;
    // With bReferenz the picked point becomes the reference point. Else with a pick line the point
    // nearest to where it crosses the dimension line is picked (none when it does not cross),
    // without one none is picked.
    void WaehleMass(const CZeichenBereich* pBereich, const CKante2D* pPickLinie, BOOL bReferenz);
    // The direction angle in the area's drawing, the drawing length of a distance, and the point at
    // line coordinates (along, across).
    double GetRichtungsWinkel(const CZeichenBereich* pBereich) const;
    double GetLinienLaenge(const CZeichenBereich* pBereich, double dAbstand) const;
    CPunkt2D GetLinienPunkt(const CZeichenBereich* pBereich, double t, double s) const;

    const CPunkt& GetBasis() const { return m_Basis; }
    const CPunkt& GetRichtung() const { return m_Richtung; }
    double GetLinienAbstand() const { return m_dLinienAbstand; }
    void SetLinienAbstand(double dAbstand) { m_dLinienAbstand = dAbstand; }
    double GetTextSeite() const { return m_dTextSeite; }
    void SetTextSeite(double dSeite) { m_dTextSeite = dSeite; }
    WORD GetMassArt() const { return m_wMassArt; }
    void SetMassArt(WORD wArt) { m_wMassArt = wArt; }
    WORD GetMarkenArt() const { return m_wMarkenArt; }
    void SetMarkenArt(WORD wArt) { m_wMarkenArt = wArt; }
    int IstGeneriert() const { return m_nGeneriert; }

private:
    void Initialisiere(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer);
    // Whether the candidate is this chain for the area (the tests of FindInDataBase).
    BOOL IstGleich(const CGOMass& kandidat, const CZeichenBereich* pBereich) const;
    int AnzahlVerglichen() const;
    // The point of the index on the measured line (bBasisLinie) or on the dimension line.
    CPunkt2D Punkt(const CZeichenBereich* pBereich, int nIndex, BOOL bBasisLinie) const;
    BOOL RandPunkt(const CZeichenBereich* pBereich, CPunkt2D& punkt, BOOL bNurGezeigte, BOOL bBasisLinie,
                   BOOL bLetzter) const;

    // Drawing state of one paint.
    struct SZeichnung;
    // h and the line offset of the area.
    void BerechneLinie(const CZeichenBereich* pBereich) const;
    void Zeichne(SZeichnung& z) const;
    void ZeichneLinieUndMarken(SZeichnung& z) const;
    void ZeichneMarke(SZeichnung& z, const CPunkt2D& p, double b) const;
    void ZeichneAbstandsTexte(SZeichnung& z) const;
    void ZeichnePositionen(SZeichnung& z, BOOL bNurMarken) const;
    void ZeichneBeschriftungen(SZeichnung& z) const;
    void Strecke(SZeichnung& z, const CPunkt2D& a, const CPunkt2D& b) const;
    void Text(SZeichnung& z, CGOText* pText) const;
    WORD Sammle(const CZeichenBereich* pBereich, CGraphObjArray* pArray, int nModus);

    CPunkt m_Basis;
    CPunkt m_Richtung;
    mutable CPunkt2D m_LinienVersatz;
    double m_dLinienAbstand = 0.0;
    double m_dTextSeite = 1.0;
    WORD m_wMassArt = kAbstaende;
    WORD m_wMarkenArt = 0;
    WORD m_wReserve = 0;
    mutable int m_nReferenz = -1;
    std::vector<std::unique_ptr<CMassItem>> m_Punkte;
    mutable double m_dTextHoehe = 0.0;
    int m_nGewaehlt = -1;
    int m_nGeneriert = 0;
    Feld_Ptr<CDataBaseObject> m_Verknuepfungen;
    // The collecting mode of the paint in progress (0 none, 1 edges, 2 texts) and what it collected.
    mutable int m_nSammelModus = 0;
    mutable CGraphObjArray m_Gesammelt;
    int m_nLesbarkeit = 2;
};
DECLARE_RUNTIME_CLASS_OF(CGOMass)
