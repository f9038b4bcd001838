// CKonstruktionsDachflaechenDialogTyp: a house side of a ground plan together with the definition of
// the roof plane above it. Beside the side and the definition it holds the roof type, the link to
// the side whose roof it joins, the eaves-profile and profile-input values, the chains of following
// planes above it and sprocket planes below it, and the dormers on it, all of which it owns.
#pragma once

#include "core/FeldPtr.h"
#include "model/roof/Aufschiebling.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/GaupenFeld.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <vector>

class C3DProfil;
class CGaupe;
class CGOMass;
class CLattung;
class CProfilflaechenDialogTyp;

class CKonstruktionsDachflaechenDialogTyp : public CDachflaechenDialogTyp
{
    DECLARE_SERIAL(CKonstruktionsDachflaechenDialogTyp)
public:
    // The roof types.
    static constexpr int kPfettenDachMitUeberstand = 0;
    static constexpr int kPfettenDachTraufeNull = 1;
    static constexpr int kSparrenDachMitUeberstand = 2;
    static constexpr int kSparrenDachOhneUeberstand = 3;
    static constexpr int kGiebel = 4;
    static constexpr int kSteigendeTraufe = 5;

    CKonstruktionsDachflaechenDialogTyp();
    // For a read (see CWand).
    explicit CKonstruktionsDachflaechenDialogTyp(CForReading tag);
    // A plane copied from another for a ground plan, with the other's values.
    CKonstruktionsDachflaechenDialogTyp(const CKonstruktionsDachflaechenDialogTyp& quelle,
                                        CHausGrund* pHausGrund);
    CRefPointer<CWand> KopieAlsHausseite(CHausGrund* pHausGrund) const override;

    // Version 5; versions 1 to 5 are read.
    void Serialize(CArchive& ar) override;

    // ----- Values
    // The base's number plus this class's 37 values.
    int GetKlassenZahl() const override { return CDachflaechenDialogTyp::GetKlassenZahl() + 37; }
    int GetDachart() const override { return m_Dachart.m_Value; }
    // A house side's plane 1, a dormer's planes 3 (kind 3) and 4 (kind 5); others as the base.
    int GetKennungsTyp() const override
    {
        switch (GetArt())
        {
        case kHausseite:
            return kKonstruktionsflaeche;
        case kGaupenFlaeche:
            return kKonstruktionsflaecheArt3;
        case kGaupenFlaeche2:
            return kKonstruktionsflaecheArt5;
        default:
            return CDachflaechenDialogTyp::GetKennungsTyp();
        }
    }
    // After the definition's values: the side's, the roof type's and the profile input's, 40040
    // bound to the wall width.
    void RegisterWerte() override;
    int GetVMTWert() const { return m_VMT.m_Value; }
    // The link, marked computed.
    void SetVMTWert(int n);
    // The value bound to "Transom width": the side's wall width.
    Double& GetSchwellenbreite() { return *m_pSchwellenbreite; }

    // ----- Taking over another side's values
    // Every value, with their states and flags, but the side's own marks: its name, added pitch,
    // closing switch, profile-input and ascending-eaves angle values. A ground angle of 0 becomes a
    // right angle, a vertical pitch a gable.
    void UebernimmAlles(const CKonstruktionsDachflaechenDialogTyp& andere);
    // The same for a side edited together with the other: its length and ground angle stay.
    void UebernimmDachwerte(const CKonstruktionsDachflaechenDialogTyp& andere);
    // Empties both chord inputs, asks the ground plan for a new roof and notes whether the side's
    // roof is given (by a pitch or a link); 1.
    int ResetSehne();

    // ----- Editing the side in the ground-plan input (HausseitenEingabe.cpp, HausseitenAnwenden.cpp)
    // The program's buttons of the dialog: the chord page's (9) and the pitch-from-measure page's
    // (10) apply.
    static constexpr int kKnopfSehne = 9;
    static constexpr int kKnopfNeigungAusMass = 10;
    // The edit that applies without checks and without the roof intersection.
    static constexpr UINT kAnwendenOhnePruefung = ID_ANWENDEN_OHNE_PRUEFUNG;
    // The ground-plan input's command that deletes the side handed to it.
    static constexpr UINT kBefehlSeiteLoeschen = ID_GRUND_SEITE_LOESCHEN;
    // An entered value: its dependent values, its checks and the refresh. 0, or -1 when refused.
    int WertGeaendert(UINT nWert);
    int OnUpdateDataItem(UINT nValueId, int nArgument) override
    {
        (void)nArgument;
        return WertGeaendert(nValueId);
    }
    // A page reached by a link was applied: 9 computes the ground angle from the chord, 10 the
    // pitch from a measure; the page states follow the link. The button number minus 10.
    int KnopfGedrueckt(int nKnopf, BOOL bGedrueckt);
    void OnPageApply(int nPage, int bTaken) override { KnopfGedrueckt(nPage, bTaken); }
    // OK: the sides linked to this one and those edited together take the change, and unless the
    // command is 22112 the checks and the roof intersection run. A refused length lets the
    // ground-plan input delete a side that the dialog made; an existing side stays and the dialog
    // stays open (the check's error).
    int EndData(UINT nCBID, void* uData) override;
    // Cancel: a side the dialog made is deleted by the ground-plan input, an existing one applied
    // again. 1.
    int RollBack();
    BOOL DOnRollBack(UINT nCBID, void* uData) override
    {
        (void)nCBID, (void)uData;
        return RollBack();
    }
    // The open dialog and the ground-plan input show the side again, and the previous side's
    // corner with it.
    void Refresh() override;
    // Any of the side's or the plane's values changed; marks the plane changed then.
    BOOL IsGeaendert() override;
    // With a vertical pitch the side becomes a gable; the gable switch follows the roof type.
    void AktualisiereGiebel();
    // After the roof type or the pitch changed: items and chains for the new type, a gable's
    // vertical pitch, a pitch emptied that only the gable had.
    void PruefeGiebel();
    // Button 9: the ground angle from the chord to the previous side's start.
    void BerechneSehne();
    // Input 40116: the ground plan ends at this side, which closes it.
    void SchliesseGrundriss();
    // 0 passed, -1 refused.
    int PruefeLaenge();
    int PruefeGrundwinkel();
    int PruefeNeigung();
    // The pitch a number from flat to vertical, else told as not permitted; PruefeNeigung checks
    // it first.
    int PruefeNeigungsbereich();
    int PruefeSchwellenbreite();
    // Removes every following and sprocket plane.
    void LoescheKetten();
    // The not-permitted message (5005) of the value text for the label, in a box with OK alone.
    void MeldeNichtErlaubt(UINT nLabel, const CString& wert);

    // ----- The side's dialog (HausseitenDialog.cpp)
    // The map of its registered values, made anew for each dialog.
    void CreateValueMap() override { RegisterWerte(); }
    // Builds and shows the eleven-page dialog of the side.
    void ZeigeDialog();
    // The extra buttons by roof type and side length.
    void SetzeKnoepfe();
    // The pages of the roof type with their help topics, then PruefeGiebel.
    void SetzeSeiten();
    // The page and item states by the link: a linked side shows its overhang alone.
    void SetzeVerbund();

    // ----- Roof macro and roof edit
    // The source's values, then the kind by the source's gable switch (a gable back to kind 0);
    // the edit ends with 22112; the sprocket planes, last to first, lose their pitch and arris
    // measure and keep their arris height as given, the following planes as DachMakroAnwenden of a
    // following plane does; the first of each ends its edit. Whether anything changed.
    int DachMakroAnwenden(const IDachWerteQuelle& quelle) override;
    // A dormer's side moves the dormer's height for that side (ending the dormer's edit with
    // 33710). Otherwise the overhang takes dz; a side of kind 0 or 2 without a link also moves its
    // eaves height by −tan(pitch)·dz, refused when that leaves the chain's order, while a gable or
    // a linked side only takes dz. 1 when done; 0, nothing changed, when refused.
    int HoeheVerschieben(double dz) override;
    // Whether an eaves height v stays below the first sprocket's and the first following plane's
    // arris.
    int IsHoeheZulaessig(double v) override;

    // ----- Eaves profile: the values the user did not enter follow from those entered
    // The dependent eaves values of the roof type, whichever input changed; 1.
    int BerechneAbhaengige(UINT nItemKey) override;
    // The same for the roof types 0 to 3 (an ascending eaves as type 0), then the carrier plane
    // follows and the ground plan is to be computed again; 0 for a gable or an unknown type.
    int BerechneProfil();
    // The ground plan moves its eaves by dDelta: the entered eaves height (else the wall plate's
    // height) moves, the profile follows and the side is applied.
    void VerschiebeTraufhoehe(double dDelta);
    // The pitch through the point of the "Grundmass / Hoehe" page (40112, 40113), mode 1 only.
    void BerechneNeigungAusMass(int nModus);
    // Before a new roof intersection: the wall height under the rafters from the eaves, unless
    // entered (types 0, 2 and 5).
    void BerechneMauerhoehe();
    // 40065 from the transom values.
    void BerechneWert40065();

    // ----- Names
    CString GetLangname() const override;
    // A house side is named as the carpenter entered it, also where a computation reports it.
    void GetBezeichnung(CString& text) const override { text = GetLangname(); }
    CString GetKurzname() const override;

    // ----- Dormers
    int GetGaupenAnzahl() const override { return m_Gaupen.GetAnzahl(); }
    // Dormer n from 1; null outside.
    CGaupe* GetGaupe(int n) const { return m_Gaupen.GetAt(n); }
    CHausGrund* GetGaupenGrundriss(int n) const override { return m_Gaupen.GetGrundriss(n); }
    void AddGaupe(CGaupe* pGaupe) { m_Gaupen.Add(pGaupe); }
    // With a dormer: takes it onto the plane; without: a new dormer on the plane, which takes
    // itself onto it through this same operation. Non-zero while the plane holds dormers (the
    // count). Answered with the dormers (model/openings/GaupenFeld.cpp).
    int NeueGaupe(CGaupe* pGaupe = nullptr);
    // Takes dormer n (from 1) off the plane, the others keeping their order; whether there was one.
    BOOL EntferneGaupe(int n);
    // Deletes every dormer on the plane.
    void LoescheGaupen() override { m_Gaupen.RemoveAll(); }

    // ----- Following and sprocket planes
    int GetFolgeflaechenAnzahl() const { return static_cast<int>(m_Folgeflaechen.GetSize()); }
    // Following plane n from 1; null outside.
    CDachflaechenDialogTyp* GetFolgeflaeche(int n) const;
    // Appends a following plane above the last one and makes it the current one; answers its place.
    int NeueFolgeflaeche();
    int GetAktFolgeflaeche() const { return m_nAktFolgeflaeche; }
    // Makes plane n current when there is one; answers the count.
    int SetAktFolgeflaeche(int n);
    // The next and the previous following plane become current: the next stops at the last, the
    // previous wraps from the first to the last. Answer the new current plane, null without any.
    CDachflaechenDialogTyp* NaechsteFolgeflaeche();
    CDachflaechenDialogTyp* VorigeFolgeflaeche();
    // Removes following plane n; the planes above it move down and are linked again, on this plane
    // and on the sides edited together with it. 0 when there is no plane n.
    int LoescheFolgeflaeche(int n);

    int GetAufschieblingAnzahl() const { return static_cast<int>(m_Aufschieblinge.GetSize()); }
    CAufschiebling* GetAufschiebling(int n) const;
    // Appends a sprocket plane below the last one and makes it the current one; answers its place.
    int NeuerAufschiebling();
    int GetAktAufschiebling() const { return m_nAktAufschiebling; }
    // Removes sprocket plane n, here and on the sides edited together; answers the new current
    // place, 0 when none is left or there is no plane n.
    int LoescheAufschiebling(int n);

    // A change that deletes the following and sprocket planes asks first (text 5200 with the
    // side's place and both counts); TRUE to go on, at once without any.
    BOOL BestaetigeKettenLoeschen();

    // ----- Sides edited together with this one in the current dialog
    void AddMitSeite(CKonstruktionsDachflaechenDialogTyp* pSeite) { m_MitSeiten.Add(pSeite); }
    // The sides still alive, in the order they were added.
    std::vector<CKonstruktionsDachflaechenDialogTyp*> GetMitSeiten() const;
    // Forgets them when the dialog ends.
    void DialogEnde() { m_MitSeiten.RemoveAll(); }

    // ----- Roof intersection
    // 0 while the plane is not defined: no pitch and no link.
    int IsDefiniert() const;
    // Unless the eaves height was entered, it is derived afresh from the pitch, the overhang and
    // the purlin's top edge.
    void PasseHUEAn();
    // The eaves point of the side: corner C moved out by the overhang, at the eaves height.
    CPunkt GetTraufpunkt();
    // Corner C at the eaves height, on the wall line: where the side's profile stands.
    CPunkt GetWandTraufpunkt();

    // The plane's origin, first and foot point from its side's start and the eaves values of its
    // roof type.
    void AktualisiereKette() override;
    // The side at the end of this side's link chain: this side without a link; on a ring, or at a
    // link to a side the storey does not have, the last side reached. The links are left as the
    // user entered them.
    CKonstruktionsDachflaechenDialogTyp* GetVerbundHauptflaeche();
    // The section of the plane for the roof intersection: a dormer's own plane's from its dormer;
    // a linked side's that of the side it joins; 0 with an empty curve for a gable, a link to no
    // side or a ring of links. The plane's top point is brought up to date first.
    int Erzeuge3DProfil(C3DProfil& profil);
    // The section of a dormer's own plane: of plane 3 (kind 3) made by the dormer whose ground plan
    // owns the plane, of plane 4 (kind 5) that of the roof plane the dormer sits on; 0 with an
    // empty curve when no dormer owns it or it sits on no roof plane. Answered with the dormers
    // (model/openings/GaupenFlaechenProfil.cpp).
    int GaupenFlaeche(C3DProfil& profil);
    // From the foot point along the side's outer face, up to the first following plane's first
    // point, or 3.0 up the plane without following planes.
    void ErzeugeUmriss() override;
    // The side's carrier plane: the outline strip with the plane's point above the reference
    // point, held by the side alone; none when the outline encloses nothing.
    void ErzeugeTraegerFlaeche() override;
    // Builds the plane's own section into the profile: from its origin (raised to the first sprocket
    // plane's first point), through its sprocket plane and its following planes, closed by a final
    // section of length 1.0 at the last plane's angle. The plane keeps no section of its own: its
    // edges hold the plane, which would then hold itself.
    void Baue3DProfil(C3DProfil& profil);

    // ----- The side's section for drawings, at its start S
    // The eaves and transom points O1 to O5: of a rafter roof (types 2 and 3) from the transom
    // values, raised by the roof of the side it is linked to; S five times for types 0, 1 and 4.
    // FALSE, the points left as they were, for the other types.
    BOOL GetTraufpunkte(CPunkt (&o)[5]);
    // The height below which the profile drawing shows nothing.
    double GetProfilUnterkante();
    // The plane's line, up to a confirmed first following plane, and the purlin's cross-section of
    // a purlin roof (upright) or a rafter roof (square to the plane). 1.
    int GetSchnittKanten(const CZeichenBereich* pBereich, CGraphObjArray& kanten) override;
    // The wall and eaves section at S as lines (pen 6, line kind 9) reaching dBreite into the
    // ground plan, or with dBreite 0 as far as the side's carrier planes reach. 0, with no lines,
    // while one of those planes is a dormer's; else 1.
    int ZeichneProfil(CGraphObjArray& linien, double dBreite);
    // The same section's corners, in order: below the wall plate, at S's and at the inner face's
    // height of the plate, and the inner face for a purlin roof; below S, S and O1 to O5 for a
    // rafter roof; none for another type. FALSE, with none, as ZeichneProfil's 0.
    BOOL GetSchnittEcken(double dBreite, std::vector<CPunkt>& ecken);
    // Those corners as items of the dimension line; 0 as ZeichneProfil. With the dimension line
    // (model/annotations/DachflaechenSchnittBemassung.cpp).
    int BemasseSchnitt(CGOMass& mass, double dBreite);

    // ----- Profile input
    // The directions of ProfilUebernehmen: into the profile plane, and back from it.
    static constexpr int kProfilHin = 1;
    static constexpr int kProfilZurueck = 2;
    // The profile input's plane, made with its lathing on first use.
    CProfilflaechenDialogTyp* GetProfilflaeche();
    // kProfilHin: the side's profile values, with their states and flags, into the profile plane,
    // which then edits for this side; the transom-top height starts at the wall plate's height.
    // kProfilZurueck: the values back from it (a rafter roof's wall plate from the transom), and the
    // chain brought up to date.
    void ProfilUebernehmen(int nRichtung);
    // The two-page dialog of the profile's lathing; the eaves cut and the overhang adjustment as
    // far as the profile's roof type allows them.
    void ZeigeProfillattenDialog(CLattung& lattung);
    // The ground-plan input's commands on this side: 33154 hands the values to the profile and
    // opens its dialog, 33429 opens it again, 33428 opens its lath dialog. FALSE for any other.
    BOOL ProfilBefehl(UINT nBefehl);
    // The side's lines of the ground-plan list: label, short code, value and unit, tab-separated;
    // the title, the side's own four values and those of its roof type, fewer for a linked side.
    std::vector<CString> GetInfoZeilen() const;

    Double m_Wert40119;
    // Input 40116: 1 closes the ground plan at this side.
    Int m_bLetzteSeite;
    // Input 40048 "VMT": the side number of the storey whose roof this side joins; 0 none.
    Int m_VMT;
    Winkel m_Zusatzwinkel;
    // Inputs 40050 and 40051: the ascending eaves.
    Double m_TraufhoeheAnfang;
    Double m_TraufhoeheEnde;
    // Input 40029: the roof type.
    Int m_Dachart;
    Double m_Wert40037;
    Double m_Wert40038;
    // Input 40039 "Height, transom top", 40041 "Measure to transom top".
    Double m_SchwelleOben;
    Double m_MassSchwelle;
    // Input 40063 "MSP", 40064 "HS".
    Double m_MauerhoeheSparren;
    Double m_SchwelleAussen;
    Double m_Wert40065;
    Double m_Wert40067;
    Double m_Wert40066;
    Double m_Wert40070;
    Double m_Wert40071;
    Double m_Wert40068;
    Double m_Wert40069;
    Double m_Wert40073;
    Double m_Wert40072;
    Double m_Wert40075;
    Double m_Wert40074;
    Double m_Wert40076;
    // Inputs 40112 and 40113: horizontal measure and height of the "Grundmaß / Höhe" page.
    Double m_Grundmass;
    Double m_Hoehe;
    Int m_Wert40077;
    Double m_Wert40114;
    Double m_Wert40115;
    Double m_Wert40055;
    // Input 40144: the angle of the ascending eaves.
    Winkel m_Traufwinkel;

private:
    // The profile values that travel both ways between a side and its profile plane alike, with
    // their states and flags.
    static void KopiereProfilwerte(const CKonstruktionsDachflaechenDialogTyp& von,
                                   CKonstruktionsDachflaechenDialogTyp& nach);
    // The eaves relations of the roof types 0 (purlin roof with overhang), 1 (eaves 0), 2 and 3
    // (rafter roofs with and without overhang) and 5 (ascending eaves); each answers 1.
    int RelationPfettenDach();
    int RelationTraufeNull();
    int RelationSparrenDach();
    int RelationSparrenDachOhneUeberstand();
    int RelationSteigendeTraufe();
    // Whether the ground plan is to compute its roof again.
    void SetDachBerechnen(BOOL bBerechnen);
    // UebernimmDachwerte up to the chord reset.
    void UebernimmDachwerteOhneSehne(const CKonstruktionsDachflaechenDialogTyp& andere);
    // Removes plane n of the chain and links the rest again; the first following plane left is
    // applied.
    void EntferneFolgeflaeche(int n);
    void EntferneAufschiebling(int n);
    // The ground plan's roof is to be computed again; a plane that was confirmed before marks this
    // one changed.
    void MerkeKettenAenderung(BOOL bBestaetigt);
    // The number of the dormer whose side this is; 0 without one.
    int GetGaupenNummer() const;
    // The side the storey numbers n; null without one.
    CKonstruktionsDachflaechenDialogTyp* GetSeiteDesGeschosses(int n) const;
    // Erzeuge3DProfil of a side whose link has been followed.
    int Erzeuge3DProfilOhneVerbund(C3DProfil& profil);
    // Whether the section is the linked side's: a side of the house with a link, not a gable.
    BOOL FolgtVerbund() const;
    // After loading: a plain side of an ordinary ground plan keeps thickness only on layer 0.
    void LeereAeussereSchichten();
    // The inner face of the wall at S, the wall width taken from layer 0 when that has one, and the
    // far point of the section; FALSE when a carrier plane of the side is a dormer's.
    BOOL GetSchnittRahmen(double dBreite, CPunkt& innen, CPunkt& fern);
    // The corners of a purlin roof's wall section: under the wall plate at S, at S's and at the
    // inner face's height of the plate.
    void GetPfettenwandPunkte(const CPunkt& innen, CPunkt (&p)[3]);
    // Links the chain's planes to their places after one was removed.
    template <class Ebene> static void VerketteNeu(CKonstruktionsDachflaechenDialogTyp& haupt,
                                                   CRefObjectArray<Ebene>& kette);
    template <class Ebene> static Ebene* Neue(CKonstruktionsDachflaechenDialogTyp& haupt,
                                              CRefObjectArray<Ebene>& kette, int& nAktuell, int nArt);

    // The profile input's plane, made on first use.
    CRefPointer<CProfilflaechenDialogTyp> m_pProfilflaeche;
    int m_nAktFolgeflaeche = 0;
    int m_nAktAufschiebling = 0;
    // Non-zero while dormers sit on the plane.
    int m_bHatGaupen = 0;
    BOOL m_bGiebel = FALSE;
    CRefObjectArray<CDachflaechenDialogTyp> m_Folgeflaechen{1};
    CRefObjectArray<CAufschiebling> m_Aufschieblinge{1};
    CGaupenFeld m_Gaupen;
    int m_nReserve1 = 0;
    int m_nReserve2 = 0;
    // Watching pointers, so a side deleted while the dialog is open leaves no dangling entry.
    Feld_Ptr<CKonstruktionsDachflaechenDialogTyp> m_MitSeiten{1};
    // Bound to "Transom width" (40040): the side's own wall width.
    Double* m_pSchwellenbreite = &m_Wandstaerke;
};
DECLARE_RUNTIME_CLASS_OF(CKonstruktionsDachflaechenDialogTyp)
