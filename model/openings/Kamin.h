// CKamin: a chimney, an opening whose hole is a rectangular stack rising through the roof. Beside
// what every opening does (its obstruction rectangle, the trimming of the divisions it passes) it
// keeps a clearance between the stack and all its trimming members, a top height (by default one
// metre above the highest roof plane it crosses), a type that chooses its plan symbol, a body up to
// that top, and answers how it penetrates each roof plane (hole area, flashing length, cladding).
// Its geometry is KaminGeometrie.cpp, its dialog and stored form Kamin.cpp.
//
// The filler distances a chimney stores are the user's; the clearance is added only where the
// trimming asks for them, so that neither a cancelled dialog nor a second one changes them.
#pragma once

#include "model/openings/Auswechslung.h"
#include "values/Double.h"
#include "values/Int.h"

#include <vector>

class CGOKreis;
class CObjKante;

class CKamin : public CAuswechslung
{
    DECLARE_SERIAL(CKamin)
public:
    // The plan symbols (KaminTyp): one flue; a flue and a shaft; two flues and a shaft; a large
    // flue with a small one and a shaft. Any other type draws the outline alone.
    static constexpr int kTypEinZug = 0;
    static constexpr int kTypZugUndSchacht = 1;
    static constexpr int kTypZweiZuege = 2;
    static constexpr int kTypDreiteilig = 3;
    // The pen and layer of the chimney and its plan symbol.
    static constexpr WORD kStift = 14;
    static constexpr WORD kLayer = 13;
    static constexpr WORD kSymbolStift = 17;
    // How far the default top rises above the highest plane crossed.
    static constexpr double kUeberstand = 1.0;

    // For the archive: the members' defaults, the patterns as the opening made them.
    CKamin();
    // The roof-timber sheet's chimney by a point: no carrier plane, the point its offset.
    CKamin(const CPunkt& punkt, BOOL bInDataBase);
    // On the carrier plane; in the store when bInDataBase.
    CKamin(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase);
    // An imported chimney: its obstruction's x, y, z, width and height and its clearance entered,
    // both trimmers of the given width and thickness.
    struct SWerte
    {
        double dX = 0.0;
        double dY = 0.0;
        double dZ = 0.0;
        double dBreite = 0.0;
        double dHoehe = 0.0;
        double dAbstand = 0.0;
        double dWechselBreite = 0.0;
        double dWechselStaerke = 0.0;
    };
    CKamin(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase, const SWerte& werte);
    ~CKamin() override;

    // The opening's part, then a version word, 5, and the type, offset, top, pattern value and
    // clearance; versions 1 to 4 read as shorter forms (Kamin.cpp).
    void Serialize(CArchive& ar) override;

    // ----- Codes
    int GetObjektTyp() const override { return 15; }
    WORD GetDefaultStift() const override { return kStift; }
    WORD GetDefaultLayer() const override { return kLayer; }
    int HatOGLDarstellung() const override { return 1; }
    // Display data of the pen, with the upright as its direction.
    COGLDaten* GetOGLDaten() override;
    // A chimney belongs to every storey.
    BOOL GehoertZuGeschoss(const CGeschoss* pGeschoss) const override;
    BOOL IsKamin() const override { return TRUE; }
    int GetBildIndex(int nArt) const override;
    int GetListenTyp() const override { return 1; }

    // ----- The dialog (Kamin.cpp)
    // The opening's values, then the chimney's ids for the obstruction's and its own.
    void RegisterWerte() override;
    // Pages 3211 "Chimney Input", 3212 "Trimmer timber", 3213 "Shim"; remembers the obstruction
    // and, for a chimney with a body, the planes it lies in first.
    void ZeigeDialog(BOOL bModal, UINT nCBID, void* uData);
    // A value changed: the roof-timber sheet shows the stack's outline; answers that it took it.
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    // The patterns, distances and obstruction take the dialog's values, the chimney is computed
    // with its planes and the sheet refreshed.
    int EndData(UINT nCBID, void* uData) override;
    // The remembered planes are forgotten; a new chimney (command 33544) goes.
    BOOL DOnRollBack(UINT nCBID, void* uData) override;

    // ----- The opening's operations it replaces (KaminGeometrie.cpp)
    // The stack widened by the clearance, dropped onto the plane, meets the plane's area; only
    // planes carrying a division, or joist layers with their joist division, and never the special
    // planes of trapezoid, bat and ox-eye dormers.
    BOOL LiegtInFlaeche(const CTraegerFlaeche* pFlaeche) const override;
    // A division with trimmer settings of its own (a tie or joist division) answers; else the
    // chimney's patterns.
    double GetBreiteWechselUnten(const CTeilung* pTeilung) const override;
    double GetBreiteWechselOben(const CTeilung* pTeilung) const override;
    double GetStaerkeWechselUnten(const CTeilung* pTeilung) const override;
    double GetStaerkeWechselOben(const CTeilung* pTeilung) const override;
    double GetBreiteFuellholzRechts(const CTeilung* pTeilung) const override;
    double GetBreiteFuellholzLinks(const CTeilung* pTeilung) const override;
    double GetStaerkeFuellholzRechts(const CTeilung* pTeilung) const override;
    double GetStaerkeFuellholzLinks(const CTeilung* pTeilung) const override;
    // The same choice, plus the clearance.
    double GetFuellholzAbstandLinks(const CTeilung* pTeilung) const override;
    double GetFuellholzAbstandRechts(const CTeilung* pTeilung) const override;
    BOOL MitFuellholzLinks(const CTeilung* pTeilung) const override;
    BOOL MitFuellholzRechts(const CTeilung* pTeilung) const override;
    // A box of width by height by top height in the obstruction's frame, its top face split along
    // both diagonals; none while any of the three is below the tolerance.
    void BerechneKoerper() override;
    // With p the plane's pitch and m the member direction: the start moves back along m by the lower
    // trimmer's width + k / cos p + its thickness · tan p, the end forward by the upper trimmer's
    // width + k / cos p (k the clearance); the opening's trimmer clearances are not used.
    void VersetzeHolzEnden(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const override;
    // Start back and end forward by the clearance along the axis.
    void ErweitereUmSeitenabstand(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const override;
    // The hole's extent widened by k along the axis and by k / cos p along the members (nothing
    // there on a plane standing upright).
    void SchneideTeilung(CRefPointer<CTraegerFlaeche>& bereich, CTeilung& teilung) const override;
    // The stack's rectangle in world coordinates, in plan.
    BOOL GetGrundrissEcken(CPunkt (&ecken)[4]) const override;
    // The body, as every other area shows the opening, then the chimney's own step: the body.
    void BerechneWechsel() override;
    // In a plan area (2200) the outline and the plan symbol of the type, pen 17, layer 13; in an
    // elevation (2202) the body alone; elsewhere what the opening shows. Answers TRUE.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;

    // ----- The chimney's own operations
    // The top height, given its default first when below the tolerance.
    double GetKaminhoehe();
    // The obstruction's angle plus its carrier plane's direction.
    double GetAbsolutwinkel() const;
    int GetTypNummer() const { return m_KaminTyp.m_Value + 1; }
    // The obstruction as the dialog opened it.
    void MerkeStoerung();
    // Tells the roof layers that the chimney moved, when x, y, z, width, height or angle differ
    // from the remembered ones (a value or its state).
    void PruefeStoerungGeaendert();
    // Appends the planes the chimney lay in when the dialog opened, the last first, and forgets
    // them.
    void GibAlteTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen);
    // Deletes every position of the chimney on a plane it no longer lies in.
    void EntferneFremdePositionen();
    // The stack widened by the clearance on all sides, or the plain stack, turned by the
    // obstruction's angle and dropped onto the target plane, as a new plane; null when nothing is
    // left.
    CRefPointer<CTraegerFlaeche> BildeKaminflaeche(const CTraegerFlaeche& ziel) const;
    CRefPointer<CTraegerFlaeche> BildeLochflaeche(const CTraegerFlaeche& ziel) const;
    // How the chimney penetrates the roof plane: the hole's area in it, the length of its flashing
    // (the hole's outline inside the plane) and the cladding over it up to the top. All three set
    // to 0 first; FALSE for a plane that is no roof plane.
    struct SDurchdringung
    {
        double dFlaeche = 0.0;
        double dLaenge = 0.0;
        double dVerkleidung = 0.0;
    };
    BOOL GetDachdurchdringung(SDurchdringung& ergebnis, const CTraegerFlaeche& flaeche);
    // Adds each roof plane's answers onto the caller's values, which it does not reset; whether the
    // area then exceeds the tolerance.
    BOOL AddiereDachdurchdringungen(SDurchdringung& summe, const CTraegerMultiPlane& koerper);
    // The hole outline on the plane: the points with the smallest and the largest first
    // coordinate of the plane's frame, dropped onto it; FALSE without outline.
    BOOL GetAusdehnung(const CTraegerFlaeche& flaeche, CPunkt& links, CPunkt& rechts) const;
    // The plan symbol's edges and circles, appended to the array.
    void SammlePlanSymbol(CGraphObjArray& array) const;
    // The stack's outline as the dialog's values give it, in world coordinates: a width or height
    // not above 0 counts as 1.
    std::vector<CPunkt> GetVorschauEcken() const;

    Double m_Kaminabstand;
    Int m_Musterwert;
    Double m_Kaminhoehe;
    Int m_KaminTyp;
    CPunkt m_Verschiebung;

private:
    void Anfangen();
    void SerializeFassung(CArchive& ar, WORD wVersion);
    // The division's own trimmer settings, else null.
    const CAuswechslung* EinstellungenFuer(const CTeilung* pTeilung) const;
    // The stack's four corners in its plan frame (a width or height not above 0 counts as 1), turned
    // by the angle about its reference point; widened by d on every side.
    std::vector<CPunkt> StapelEcken(double dErweiterung, bool bMindestens) const;
    // The corners carried into world coordinates: through the carrier plane's plan frame, or, without
    // one, moved by the offset.
    std::vector<CPunkt> InWelt(const std::vector<CPunkt>& ecken) const;
    CRefPointer<CTraegerFlaeche> BildeFlaeche(const CTraegerFlaeche& ziel, double dErweiterung) const;

    CStoerung m_StoerungAlt;
    CRefObjectArray<CTraegerFlaeche> m_AlteTraegerFlaechen;
};
DECLARE_RUNTIME_CLASS_OF(CKamin)
