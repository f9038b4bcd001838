// CAuswechslung: an opening, a hole in a carrier plane of a roof, wall, ceiling or collar-tie layer
// around which the plane's members are trimmed. It is the base of every hole in the model (windows,
// roof windows, chimneys, wall windows and doors, the collar-tie and joist trimmers). It holds its
// hole as an obstruction (Stoerung.h), the patterns of two trimmers (at the lower and upper end of
// the hole along the member direction) and two fillers (at its left and right side along the
// division's axis), their clearances and distances, the positions it made in every carrier plane
// it lies in, and the division positions at its sides. The trimming itself, which the building
// computation asks for division by division, is declared here and built with the trimming
// (AuswechslungTrimmen.cpp); this header is the opening object: its data, persistence, queries and
// settings, the binding to its carrier plane and its removal when it becomes invalid.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "model/openings/Stoerung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Wechsel.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/target/DialogTarget.h"

#include <vector>

class CAuswechslungsMakro;
class CAuswechslungsMultiPlane;
class CBasePosition;
class CEbene;
class CFlaechenPosition;
class CGesbeFla;
class CGeschoss;
class CGraphObj;
class CGraphObjArray;
class CHolz;
class CKennungsObject;
class CLeibung;
class CMultiPlane;
class CPfannenLage;
class CRahmen;
class CRect2D;
class CScheibe;
class CTeilung;
class CTeilungsPosition;
class CTraegerArray;
class CTraegerFlaeche;
class CTuerFlaeche;
class CWand;
class CZeichenBereich;
template <class T> class Feld_Ptr;

class CAuswechslung : public CDialogTarget
{
    DECLARE_SERIAL(CAuswechslung)
public:
    // The filler choice: both fillers, the left only, the right only (anything else none); the
    // side-stud choice likewise.
    static constexpr int kBeideSeiten = 1;
    static constexpr int kNurLinks = 2;
    static constexpr int kNurRechts = 3;
    // Below this width or height the validity sweep deletes an opening.
    static constexpr double kMindestMass = 0.0001;

    // For the archive: no carrier plane, not in the store, patterns kept out of the store.
    CAuswechslung();
    // Every member with its default; with bInDataBase the opening enters the store, and so do its
    // four patterns (of width and thickness 0). The obstruction lies in the plane.
    CAuswechslung(CTraegerFlaeche* pTraegerFlaeche, BOOL bInDataBase);
    ~CAuswechslung() override;
    CAuswechslung(const CAuswechslung&) = delete;
    CAuswechslung& operator=(const CAuswechslung&) = delete;

    // The dialog target's part, then a version word, 11; versions 1 to 11 read by their table.
    void Serialize(CArchive& ar) override;
    // The value map with the opening's values.
    void CreateValueMap() override;
    // 40200 upper and 40201 lower trimmer clearance, 40204 left filler distance, 40205 filler
    // choice, 40451 trimming mode.
    void RegisterWerte() override;
    // 44561: one record from the material database gives the lower trimmer and the left filler a
    // cross-section each, which the open dialog edits from then on; 1 for that button, 0 for any
    // other, which the dialog handles.
    int OnDialogButton(UINT nCommandId) override;
    // The width and the height of the obstruction as two texts along the plane's reference
    // direction, half the height up the plane from the reference point; answers 2.
    virtual int SammleBeschriftung(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const;
    // The storey question asked of the carrier plane; FALSE without one.
    virtual BOOL GehoertZuGeschoss(const CGeschoss* pGeschoss) const;
    // The storey of the carrier plane's owner; null without a plane.
    virtual CGeschoss* GetGeschoss() const;
    // The type code every dialog target of this family answers: 5.
    virtual int GetObjektTyp() const { return 5; }
    // The body, owned by the opening (a body smaller than the marker's least extent gets the
    // marker face; a missing one is made with that face alone), the members of the five position
    // arrays, in the window sheet's areas the side positions, and with either annotation bit of
    // the area the annotation texts; whether the body or a member was added
    // (AuswechslungsMultiPlane.cpp).
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;

    // ----- The opening's own operations, in their order
    // 1. Whether the opening lies in the plane: with the own-plane flag only its own; else when
    // its outline dropped onto the plane meets the plane's area.
    virtual BOOL LiegtInFlaeche(const CTraegerFlaeche* pFlaeche) const;
    // 2. Appends every face of the carrier body the opening lies in; the count.
    virtual int SammleTraegerFlaechen(CRefObjectArray<CTraegerFlaeche>& flaechen) const;
    // 3. A window's or door's frame distances: all 0 here.
    virtual void GetRahmenAbstaende(double& dLinks, double& dRechts, double& dUnten, double& dOben) const;
    // 4. The obstruction's width and height.
    virtual void GetBreiteHoehe(double& dBreite, double& dHoehe) const;
    // 5. The top of the lower trimmer's first member over the lower height of the storey's wall
    // heights; FALSE without such a member.
    virtual BOOL GetWechselOberkante(double& dOberkante) const;
    // 6. A copy of the label.
    virtual CString GetBezeichnung() const;
    // 7. A window's or door's label text; none here (0).
    virtual int GetBeschriftung(CString& text, CPunkt& anker, WORD& wStift, WORD& wLayer) const;
    // 8. A query every opening answers 0.
    virtual int GetZusatzAngabe(int nErste, int nZweite) const;
    // 9-13. The kinds.
    virtual BOOL IsTuer() const { return FALSE; }
    virtual BOOL IsFenster() const { return FALSE; }
    virtual BOOL IsDachFenster() const { return FALSE; }
    virtual BOOL IsWandFenster() const { return FALSE; }
    virtual BOOL IsKamin() const { return FALSE; }
    // 14. The picture of the opening's kind in lists and trees.
    virtual int GetBildIndex(int nArt) const;
    // 15. The opening's kind in lists.
    virtual int GetListenTyp() const { return 5; }
    // 16. Whether the opening lies only in its own carrier plane.
    virtual BOOL IstEigeneFlaeche() const { return m_nEigeneFlaeche != 0; }
    // 17-24. The cross-section sizes of the four patterns for the division being trimmed; a
    // missing pattern raises the null-pointer error.
    virtual double GetBreiteWechselUnten(const CTeilung* pTeilung) const;
    virtual double GetBreiteWechselOben(const CTeilung* pTeilung) const;
    virtual double GetStaerkeWechselUnten(const CTeilung* pTeilung) const;
    virtual double GetStaerkeWechselOben(const CTeilung* pTeilung) const;
    virtual double GetBreiteFuellholzRechts(const CTeilung* pTeilung) const;
    virtual double GetBreiteFuellholzLinks(const CTeilung* pTeilung) const;
    virtual double GetStaerkeFuellholzRechts(const CTeilung* pTeilung) const;
    virtual double GetStaerkeFuellholzLinks(const CTeilung* pTeilung) const;
    // 25-26. The filler distances.
    virtual double GetFuellholzAbstandLinks(const CTeilung* pTeilung) const;
    virtual double GetFuellholzAbstandRechts(const CTeilung* pTeilung) const;
    // 27-28. Filler choice 1 or 2; 1 or 3.
    virtual BOOL MitFuellholzLinks(const CTeilung* pTeilung) const;
    virtual BOOL MitFuellholzRechts(const CTeilung* pTeilung) const;
    // 29. Whether the other opening is the same: never here.
    virtual BOOL IsGleich(const CAuswechslung& andere) const;
    // 30. Moves the opening, with its positions on the old plane, onto the new plane.
    virtual void SetTraegerFlaeche(CTraegerFlaeche* pTraegerFlaeche);
    // 31. Builds trimmers, fillers and oblique trimmers in the face set F, with the second set F2,
    // between the cut range's corners S and E.
    virtual void Auswechseln(CTeilung& teilung, CGesbeFla& flaechen, CGesbeFla& flaechen2,
                             const CPunkt& start, const CPunkt& ende);
    // 32. A new body in place of the old: the level marker of the obstruction's rectangle on the
    // carrier plane (CAuswechslungsMultiPlane::BaueMarke); the null-pointer error without a plane.
    virtual void BerechneKoerper();
    // 33. Moves the cut range's corners back along the member direction for the trimmers.
    virtual void VersetzeHolzEnden(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const;
    // 34. Widens the cut range along the axis by a wall opening's side clearances.
    virtual void ErweitereUmSeitenabstand(CPunkt& start, CPunkt& ende, const CTeilung& teilung) const;
    // 35. The cut region over the bare outline; null for none.
    virtual void SchneideTeilung(CRefPointer<CTraegerFlaeche>& bereich, CTeilung& teilung) const;
    // 36. The area the opening takes out of the division's plane: none here (cleared, FALSE).
    virtual BOOL GetFehlFlaeche(const CTeilung& teilung, CRefPointer<CTraegerFlaeche>& flaeche) const;
    // 37. The cut region widened by the trimmers' room and the filler distances.
    virtual void SchneideTeilungMitFuellholz(CRefPointer<CTraegerFlaeche>& bereich, CTeilung& teilung) const;
    // 38. As 36 for the filler cut: none here.
    virtual BOOL GetFehlFlaecheMitFuellholz(const CTeilung& teilung,
                                            CRefPointer<CTraegerFlaeche>& flaeche) const;
    // 39. The cut region the division uses for the opening, between the corners it answers.
    virtual void BerechneSchnittbereich(CRefPointer<CTraegerFlaeche>& bereich, CPunkt& start, CPunkt& ende,
                                        CTeilung& teilung, const CTraegerArray& flaechen);
    // 40. The same for a division that takes no trimming or extension.
    virtual void GetGegenFlaeche(CRefPointer<CTraegerFlaeche>& bereich, CPunkt& start, CPunkt& ende,
                                 CTeilung& teilung, const CTraegerArray& flaechen);
    // 41. The rough opening of a wall opening; null for none.
    virtual void SchneideWand(CRefPointer<CTraegerFlaeche>& rohbau, CTeilung& teilung, const Double* pWert);
    // 42. Re-binds the opening after the carrier planes were rebuilt; may delete it.
    virtual void AktualisiereStoerung();
    // 43-46. The bodies of the reveal, frame, pane and door leaf: none here.
    virtual CRefPointer<CMultiPlane> BerechneLeibung();
    virtual CRefPointer<CMultiPlane> BerechneRahmen();
    virtual CRefPointer<CMultiPlane> BerechneScheibe();
    virtual CRefPointer<CMultiPlane> BerechneTuerblatt();
    // 47. Removes every stored text that refers to the opening.
    virtual void EntferneTexte();

    // ----- Queries and settings (no recomputation)
    CStoerung* GetStoerung() { return &m_Stoerung; }
    const CStoerung* GetStoerung() const { return &m_Stoerung; }
    CTraegerFlaeche* GetTraegerFlaeche() const;
    // The object that owns the carrier plane (a wall for wall planes); null without a plane.
    CKennungsObject* GetTraegerObjekt() const;
    CAuswechslungsMakro* GetMakro() const;
    void SetMakro(CAuswechslungsMakro* pMakro);
    // The object that made the opening; not owned, forgotten when it goes.
    CDialogTarget* GetBesitzer() const { return m_pBesitzer; }
    void SetBesitzer(CDialogTarget* pBesitzer) { m_pBesitzer = pBesitzer; }
    void SetEigeneFlaeche(BOOL bEigene) { m_nEigeneFlaeche = bEigene ? 1 : 0; }
    CAuswechslungsMultiPlane* GetKoerper() const;
    void SetKoerper(CAuswechslungsMultiPlane* pKoerper);
    // No macro, or a rectangular one; else the opening follows the macro's outline.
    BOOL IstRechteckig() const;
    // The obstruction's outline dropped onto the division's carrier plane, into an array the
    // caller passes empty and whose points it deletes.
    void BildeLochKonturFuer(CArray<CPunkt*, CPunkt*>& punkte, const CTeilung& teilung) const;
    // The outline the trimming follows, counter-clockwise seen from above: a rectangular opening's
    // obstruction outline on the division's plane; else the macro's outline (none when it yields
    // none), its corners turned by the carrier plane's reference direction, tilted by its pitch
    // and moved to the obstruction's reference point in world coordinates. The null-pointer error
    // for a macro outline without a carrier plane (model/computation/AuswechslungTrimmen.cpp).
    void BildeKontur(std::vector<CPunkt>& punkte, const CTeilung& teilung) const;
    // The clear span of a wall window or door along the division's axis, between the inner faces
    // of its side positions (where one is missing, of the member beside the cut range's end there),
    // narrowed by its fillers with members; with bMitte the bounding members' centre lines. Bottom
    // and top are the obstruction's. FALSE, all 0, for another opening or one without a plane.
    BOOL BestimmeLichteWeite(double& dLinks, double& dRechts, double& dUnten, double& dOben,
                             const CTeilung& teilung, BOOL bMitte) const;
    // Whether the hole is at least the least measure wide and high; the validity sweep deletes
    // the others, and until then they cut and show nothing.
    BOOL HatLoch() const
    {
        return m_Stoerung.GetBreite() >= kMindestMass && m_Stoerung.GetHoehe() >= kMindestMass;
    }
    // The obstruction's reference point, its area and its plan rectangle.
    CPunkt GetBezugspunkt() const { return m_Stoerung.GetBezugspunkt(); }
    double GetFlaecheninhalt() const { return m_Stoerung.GetBreite() * m_Stoerung.GetHoehe(); }
    CRect2D GetRechteck() const;
    double GetWechselAbstandUnten() const { return m_WechselAbstandUnten.m_Value; }
    double GetWechselAbstandOben() const { return m_WechselAbstandOben.m_Value; }
    void SetFuellholzAbstandRechts(double dAbstand) { m_FuellholzAbstandRechts = Double(dAbstand); }
    // The division positions at the left (bLinks) and right side that the building computation
    // gave the opening; forgotten when they go.
    CTeilungsPosition* GetSeitenPosition(BOOL bLinks) const;
    void SetSeitenPosition(BOOL bLinks, CBasePosition* pPosition);
    CTeilungsPosition* GetSeitenPositionLinks() const { return GetSeitenPosition(TRUE); }
    CTeilungsPosition* GetSeitenPositionRechts() const { return GetSeitenPosition(FALSE); }
    void SetSeitenPositionLinks(CBasePosition* pPosition) { SetSeitenPosition(TRUE, pPosition); }
    void SetSeitenPositionRechts(CBasePosition* pPosition) { SetSeitenPosition(FALSE, pPosition); }
    // The side studs of a wall opening: the choice (1 both, 2 left, 3 right), the parameter the
    // wall's stud division takes, and the sizes that replace the division's stud where entered.
    int GetSeitenholzWahl() const { return m_SeitenholzWahl.m_Value; }
    void SetSeitenholzWahl(int nWahl) { m_SeitenholzWahl = Int(nWahl); }
    BOOL MitSeitenholzLinks() const;
    BOOL MitSeitenholzRechts() const;
    int GetSeitenholzParameter() const { return m_SeitenholzParameter.m_Value; }
    void GetSeitenholzMasseLinks(double& dBreite, double& dStaerke) const;
    void GetSeitenholzMasseRechts(double& dBreite, double& dStaerke) const;
    Double* GetSeitenholzBreiteLinksWert() { return &m_SeitenholzBreiteLinks; }
    void SetBezeichnung(const CString& text) { m_strBezeichnung = text; }
    // The plan rectangle of a wall window, door or chimney; FALSE for any other opening.
    virtual BOOL GetGrundrissEcken(CPunkt (&ecken)[4]) const;
    // Appends the positions of the five arrays: lower, upper trimmer, left, right filler, oblique
    // trimmers; the count.
    int SammlePositionen(Feld_Ptr<CBasePosition>& positionen) const;
    // Appends every member of those positions in that order; the count.
    int SammleHoelzer(CRefObjectArray<CHolz>& hoelzer) const;
    // Appends the positions of the two trimmer arrays, or of the two filler arrays, for a face set
    // to be cut with (CGesbeFla::VerschneideMitPositionen).
    void TrimmerInFlaechen(Feld_Ptr<CBasePosition>& positionen) const;
    void FuellhoelzerInFlaechen(Feld_Ptr<CBasePosition>& positionen) const;
    // Takes the position out of the five arrays and the side positions; TRUE when anything went.
    BOOL EntfernePosition(const CBasePosition* pPosition);
    // The upper trimmer and the right filler take the lower trimmer's and the left filler's
    // sizes, assignment and clearance or distance; a missing pattern raises the null-pointer error.
    void UebernehmeErsteFuerZweite();
    // Each pattern present in both takes the other's sizes; then both filler distances.
    void UebernehmeMasseVon(const CAuswechslung& andere);
    // Whether the opening lies in a roof, wall or ceiling plane of the storey.
    BOOL LiegtInGeschoss(const CGeschoss* pGeschoss, BOOL bDach, BOOL bWand, BOOL bDecke) const;

    // The patterns of the trimming members; null only after they were handed on.
    CWechsel* GetWechselUnten() const { return m_pWechselUnten; }
    CWechsel* GetWechselOben() const { return m_pWechselOben; }
    CFuellHolz* GetFuellholzLinks() const { return m_pFuellholzLinks; }
    CFuellHolz* GetFuellholzRechts() const { return m_pFuellholzRechts; }
    // New patterns of the sizes (cross-section values of kind 2), widths before thicknesses:
    // trimmers of kind 1, fillers of kind 2; in the store when the opening is.
    void SetzeHolzmasse(double dBreiteWechselUnten, double dStaerkeWechselUnten, double dBreiteWechselOben,
                        double dStaerkeWechselOben, double dBreiteFuellholzLinks,
                        double dStaerkeFuellholzLinks, double dBreiteFuellholzRechts,
                        double dStaerkeFuellholzRechts);

    // The positions the opening made and owns.
    CRefObjectArray<CFlaechenPosition>& GetWechselPositionenUnten() { return m_WechselPositionenUnten; }
    CRefObjectArray<CFlaechenPosition>& GetWechselPositionenOben() { return m_WechselPositionenOben; }
    CRefObjectArray<CFlaechenPosition>& GetSchraegePositionen() { return m_SchraegePositionen; }
    CRefObjectArray<CFlaechenPosition>& GetFuellholzPositionenLinks() { return m_FuellholzPositionenLinks; }
    CRefObjectArray<CFlaechenPosition>& GetFuellholzPositionenRechts() { return m_FuellholzPositionenRechts; }

    // ----- What other parts of the model ask of an opening until their own openings come
    // Whether the opening is trimmed at its first (bErste) or second side; then the extra rafters
    // beside it bound how far its sides may move. None here.
    virtual BOOL HatWechsel(BOOL bErste) const
    {
        (void)bErste;
        return FALSE;
    }
    // Whether the position is either side position.
    BOOL HatSeitenPosition(const CBasePosition* pPosition) const;
    // A side stud of a log wall's opening: whether it is there, its width and thickness, and its
    // offset from the opening's side.
    struct SeitenStiel
    {
        BOOL bVorhanden = FALSE;
        double dBreite = 0.0;
        double dStaerke = 0.0;
        double dVersatz = 0.0;
    };
    // The left (bRechts false) or right side stud; none until the wall openings are built.
    virtual SeitenStiel GetSeitenStiel(bool bRechts) const
    {
        (void)bRechts;
        return {};
    }
    // The wall the opening lies in (null for none), a window's or door's offset from the wall's
    // reference plane (null for none) and its plan angle.
    virtual CWand* GetWand() const { return nullptr; }
    virtual Double* GetWandVersatz() { return nullptr; }
    virtual double GetGrundrissWinkel() const { return 0.0; }
    // What the opening's display dialog edits: the 3D display of its parts. The parts, each a
    // graphic object with OpenGL data of its own: the frame, the pane of a window or the leaf of a
    // door, and the reveal.
    enum class Teil
    {
        kRahmen,
        kScheibeOderFluegel,
        kLeibung
    };
    // Builds the bodies of the parts, making the missing parts; the bodies themselves are not kept.
    virtual void BaueTeile() {}
    // The part, null when the opening has none.
    virtual CGraphObj* GetTeil(Teil teil) const
    {
        (void)teil;
        return nullptr;
    }
    // Whether the dialog offers the reveal; only some wall windows show it.
    virtual BOOL ZeigtLeibung() const { return FALSE; }
    // The trimming of the division around a roof window or chimney.
    virtual void BerechneWechsel() {}
    // A roof window's two edge-cut values and two edge values, as lengths (the first or, with
    // bZweiter, the second); none until the roof windows are built.
    virtual double GetRandSchnitt(bool bZweiter) const
    {
        (void)bZweiter;
        return 0.0;
    }
    virtual double GetRandWert(bool bZweiter) const
    {
        (void)bZweiter;
        return 0.0;
    }
    // Aligns a roof window to a layer's plane and its tile course (null for none). Nothing here.
    virtual void Ausrichten(const CEbene& ebene, CPfannenLage* pLage) { (void)ebene, (void)pLage; }

protected:
    // The frame and the pane of a window, each with the solid the window built for it.
    CRahmen* GetRahmen() const;
    CScheibe* GetScheibe() const;
    void SetRahmen(CRahmen* pRahmen);
    void SetScheibe(CScheibe* pScheibe);
    // The kinds of the four trimming patterns.
    void SetzeHolzArten(short nWechsel, short nFuellholz);
    // Turns the source into an opening of the subclass: the body and plane shared, the own-plane
    // flag, obstruction, values, owner and macro copied, the patterns, positions and side
    // positions taken over; the label, the assignment and the window and door parts stay.
    void Uebernehmen(CAuswechslung& quelle);

public:
    // The values the dialogs and the trimming read: the trimming mode 0-3 (40451), the filler
    // choice (40205) and distances, the side-stud choice and parameter, the side clearances, the
    // side-stud widths and thicknesses (each replacing the division's stud when entered), the
    // trimmer clearances (40200 upper, 40201 lower) and the member assignment, copied into every
    // pattern the opening builds when set.
    Int m_AuswechslungsModus;
    Int m_FuellholzWahl;
    Double m_FuellholzAbstandLinks;
    Double m_FuellholzAbstandRechts;
    Int m_SeitenholzWahl;
    Int m_SeitenholzParameter;
    Double m_SeitenAbstandLinks;
    Double m_SeitenAbstandRechts;
    Double m_SeitenholzBreiteLinks;
    Double m_SeitenholzBreiteRechts;
    Double m_SeitenholzStaerkeLinks;
    Double m_SeitenholzStaerkeRechts;
    Double m_WechselAbstandOben;
    Double m_WechselAbstandUnten;
    Int m_HolzZuordnung;

private:
    // ----- The trimming's steps (model/computation/AuswechslungTrimmen.cpp)
    // The corners of the rectangle in the division's frame that encloses the outline dropped onto
    // its plane; FALSE for no outline, a hole below the least measure or a division without a plane.
    BOOL GetAusdehnungAuf(const CTeilung& teilung, CPunkt& start, CPunkt& ende) const;
    // Whether the carrier plane is a wall's whose load-bearing layer (0) is masonry or log planks.
    BOOL LiegtAufTragenderMassivschicht() const;
    // The lower (bUnten) or upper trimmer at the point: the end's position on the set's reference
    // plane (made when there is none) takes a copy of the end's pattern there, of the end's sizes,
    // and builds its members in the set. The null-pointer error without both trimmer patterns.
    void SetzeWechsel(const CPunkt& punkt, const CTeilung& teilung, CGesbeFla& flaechen, BOOL bUnten);
    // The left (bLinks) or right filler at the point likewise, when the opening wants it and, in
    // trimming modes other than 0, it finds room between the division's members; else the side's
    // position on the reference plane is deleted.
    void SetzeFuellholz(const CPunkt& punkt, const CTeilung& teilung, CGesbeFla& flaechen, BOOL bLinks,
                        int nModus);
    // Trimming mode 1: the upper trimmer in the set; the fillers in copies of the second set and
    // the set, above the upper trimmer's underside only the second set's; the set cut by the upper
    // trimmer and, beyond each filler that has members, by the second set's extent; then the lower
    // trimmer.
    void TrimmeObenBegrenzt(const CPunkt& pu, const CPunkt& po, const CPunkt& fl, const CPunkt& fr,
                            const CTeilung& teilung, CGesbeFla& flaechen, CGesbeFla& flaechen2);
    // An oblique trimmer along every edge of the outline that runs neither along the division's
    // axis nor square to it: a copy of the lower trimmer's pattern at the edge's azimuth and
    // elevation, moved off the edge by half its width and the top frame offset, built in the set.
    // The oblique positions are taken again in their order, moved onto the set's plane, and made
    // where there are fewer; how many were placed (those beyond are the caller's to delete).
    int SetzeSchraegeWechsel(const CTeilung& teilung, CGesbeFla& flaechen);

    void SerializeFassung(CArchive& ar, WORD wVersion);
    // Versions 1 to 7 stored a plain body: its faces go into a body of the opening's own.
    void SerializeKoerper(CArchive& ar, WORD wVersion);

    CRefPointer<CAuswechslungsMultiPlane> m_pKoerper;
    LONG m_nEigeneFlaeche = 0;
    CStoerung m_Stoerung;
    CString m_strBezeichnung;
    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    CRefPointer<CWechsel> m_pWechselUnten;
    CRefPointer<CWechsel> m_pWechselOben;
    CRefPointer<CFuellHolz> m_pFuellholzLinks;
    CRefPointer<CFuellHolz> m_pFuellholzRechts;
    CRefObjectArray<CFlaechenPosition> m_WechselPositionenUnten;
    CRefObjectArray<CFlaechenPosition> m_WechselPositionenOben;
    CRefObjectArray<CFlaechenPosition> m_SchraegePositionen;
    CRefObjectArray<CFlaechenPosition> m_FuellholzPositionenLinks;
    CRefObjectArray<CFlaechenPosition> m_FuellholzPositionenRechts;
    // Division positions (CTeilungsPosition).
    CPtr<CBasePosition> m_pSeitenPositionen[2];
    CPtr<CDialogTarget> m_pBesitzer;
    CRefPointer<CAuswechslungsMakro> m_pMakro;
    CRefPointer<CRahmen> m_pRahmen;
    CRefPointer<CLeibung> m_pLeibung;
    CRefPointer<CScheibe> m_pScheibe;
    CRefPointer<CTuerFlaeche> m_pTuerFlaeche;
};
DECLARE_RUNTIME_CLASS_OF(CAuswechslung)

// The trimmer of a collar-tie layer, whose trimmers are of kind 5 and fillers of kind 4. Every
// collar-tie division holds one as the template of its trimming.
class CZangenWechsel : public CAuswechslung
{
    DECLARE_DYNAMIC(CZangenWechsel)
public:
    CZangenWechsel();
    int GetObjektTyp() const override { return 10; }
};
DECLARE_RUNTIME_CLASS_OF(CZangenWechsel)

// The trimmer of a joist layer, whose trimmers are of kind 6 and fillers of kind 5. Every joist
// division holds one as the template of its trimming; nothing else makes it. Its member index goes
// to the patterns of its trimming members.
class CBalkenWechsel : public CAuswechslung
{
    DECLARE_SERIAL(CBalkenWechsel)
public:
    // No carrier, not in the store; member index 0, set.
    CBalkenWechsel();
    // The opening's label; the member index stays, the joist division copies it on its own.
    CBalkenWechsel& operator=(const CBalkenWechsel& andere);

    // The opening's part, then version 2 (1 and 2 read) and the member index; version 1 counted
    // the index from 0.
    void Serialize(CArchive& ar) override;
    int GetObjektTyp() const override { return 10; }

    Int m_HolzIndex;
};
DECLARE_RUNTIME_CLASS_OF(CBalkenWechsel)
