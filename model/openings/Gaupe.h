// CGaupe: a dormer, a ground plan of its own on the roof: side 1 its front, side 3 the main roof
// under it, sides 2 and 4 its cheeks. Its values, bodies, framing identities and member links are
// stored with it (GaupeArchiv.cpp, the files before version 14 in GaupeAltArchiv.cpp).
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Punkt.h"
#include "model/groundplan/HausGrund.h"
#include "model/openings/GaupenProfil.h"
#include "sprache/common/ids/OpeningIds.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

class C3DProfil;
class CAusmittlung;
class CAuswechslung;
class CBasePosition;
class CFachwerkKennung;
class CFlaeche;
class CFlaechenPosition;
class CGraphObjArray;
class CKennungsObject;
class CSchwelle;
class CWandFenster;
class CKantenPosition;
class CKonstruktionsDachflaechenDialogTyp;
class CTeilungsBasis;
class Datensatz_Querschnitt;
class CDachflaechenDialogTyp;
class CDachKoerper;
class CEbene;
class CTraegerMultiPlane;
class CTraegerArray;
class CTraegerFlaeche;

class CGaupe : public CHausGrund
{
    DECLARE_SERIAL(CGaupe)
public:
    // The dormer kind that makes no connection faces in the main roof; as the kind last applied,
    // none applied yet.
    static constexpr int kOhneAnschluss = 1000;
    // How a dormer is drawn: its pen and the layer of its display data.
    static constexpr WORD kStift = 5, kLayer = 11;

    // For reading: kind 1000, no sides, no roof plane, empty bodies and cross-section records.
    CGaupe();
    // A new dormer on the roof plane, which takes it through its NeueGaupe: four sides of 1 m
    // from the plane's eaves origin (1 the front, 3 the back against the main roof, a gable), a
    // shed dormer to be applied, its framing identities and bodies, to be computed; its walls
    // built up as the active storey builds its exterior walls.
    explicit CGaupe(CKonstruktionsDachflaechenDialogTyp& dachflaeche);
    // The roof and the sides go first, then the members.
    ~CGaupe() override;

    // The ground plan's part, a 16-bit version, then the dormer's values: version 18 written,
    // 14 to 18 read as shorter tails of it, 1 to 13 by the converter.
    void Serialize(CArchive& ar) override;

    int GetKennungsTyp() const override { return kGaupe; }
    BOOL IsGaupe() const override { return TRUE; }
    // A dormer is never an invalid ground plan.
    BOOL IsUngueltig() override { return FALSE; }
    // "Dormer Window:" and the place on its roof plane; the place alone.
    CString GetBezeichnung() const override;
    CString GetNummerText() const override;
    using CHausGrund::GetBezeichnung;
    // The place on the roof plane from 1; 0 while the plane does not hold it.
    int GetIndexAufDachflaeche() const;
    // The running number among the dormers of the active storey from 1 (GetAlleGaupen); 0 when it
    // is not among them. Timber lists and labels name the dormer's planes by it.
    int GetNummer() const override;

    // Ends the data entry of the sides 4, 1, 2 and 3, in this order.
    void SeitenUebernehmen();
    // The purlin positions and divisions the sides 1, 4 and 2 hold move onto the sides' carrier
    // planes.
    void ErneuereWandBezuege();
    // Each side's geometry and section brought up to date and its change taken, then the wall
    // references; the roof solver itself runs with the computation. TRUE.
    BOOL BerechneDach() override;
    // Rebuilds the dormer once it has a pitch or a height: the kind applied, its roof intersected
    // anew, the sides' entry ended, the views told with bAnsichten. Whether it has a roof then.
    BOOL Neuaufbau(BOOL bAnsichten);

    // The dormer's origin on its roof plane: from the plane's corner C along the plane's side by
    // the longitudinal position (to the middle for kind 3: half the width less) and square to it
    // by the profile position, at height 0.
    CPunkt GetUrsprung() const override;
    // Applies the kind to the sides when it differs from the kind last applied: the pitched and
    // gable sides in the order 4, 1, 2, and for the gable family the second width, the ground
    // plan's direction and the right corners at sides 4, 2 and 3. A kind outside 0 to 7 changes no
    // side. 0 when the kind was applied already, else 1 with the kind recorded.
    int WendeGaupenArtAn();
    // Kinds 0, 4 and 5, whose one roof plane falls to the front.
    static BOOL IsSchleppFamilie(int nArt);

    // The roof plane the dormer sits on; null while it sits on none.
    CDachflaechenDialogTyp* GetDachflaechenPtr() const;
    void SetDachflaechenPtr(CDachflaechenDialogTyp* pDachflaeche);
    // The dormer has a roof: its roof body (or, while that is empty, its closing body) holds a
    // face, and its measures give one: for the round kind a rise within half the width, for the
    // others a pitch.
    BOOL IsGueltig() const;

    // ---- The roof input (GaupenSeitenprofil.cpp)
    // The profile of side 1 (front), 4 or 2 (the cheeks) for the roof intersection, by the kind:
    // TRUE when the side has one; FALSE for a side that gets its upright gable (AddErsatz) or
    // nothing.
    virtual BOOL BaueSeitenprofil(C3DProfil& profil, int nSeite);
    // The upright gable of side 1, 4 or 2 (its point in the building, plan angle and overhang),
    // the cheeks turned by the splay of an entered second width; none for another side or without
    // a roof plane. AddErsatz hands it to the roof intersection.
    struct SGiebel
    {
        CPunkt punkt;
        double dWinkel;
        double dUeberstand;
    };
    std::optional<SGiebel> GetErsatzGiebel(int nSeite) const;
    void AddErsatz(CAusmittlung& dach, int nSeite);
    // The back (side 3): the main roof's section from the connection point on, turned to run up
    // the main roof seen from inside the dormer, so that the dormer's roof ends where it meets
    // the main roof.
    void AddAbschluss(CAusmittlung& dach);
    BOOL BaueAbschlussprofil(C3DProfil& profil);
    // Where the dormer's back meets the main roof, and the main-roof profile edge that holds it;
    // both kept as they were when the roof plane has no section there. A shed dormer's roof meets
    // it at the plan depth behind the front; the cheeks of a dormer with a ridge, and the sides of
    // a triangular or an ox-eye dormer, meet it first over their walls, from where the main roof
    // leans out over the back up to the ridge.
    void BerechneAnschluss();
    // The kinds whose cheeks slope up to a ridge (1, 2 and 6), and the height above the storey
    // height at which such cheeks stand over their walls: the ridge height less their rise over
    // half the width. Their eaves lie lower by the rise over the overhang.
    BOOL HatFirstWangen() const;
    double GetWangenWandHoehe() const;
    // The height above the storey height at which the sides of a triangular or an ox-eye dormer
    // meet the back's wall, halfway from their eaves up to the ridge's front end: their eaves meet
    // the main roof at the front, and a back there would leave the plan no depth. None for the
    // other kinds or a ridge that does not rise above the eaves there.
    std::optional<double> GetSchraegeWandHoehe() const;
    // The wall of such a dormer's side 4 or 2 in the building: a point of it and its plan angle.
    // It runs from the side's eaves corner on the main roof at the front to where the side's plane
    // stands at the wall height over the back's wall, along the side's intersection with the main
    // roof, so that the side rises from the main roof as from aslope eaves.
    struct SSchraegeWand
    {
        CPunkt punkt;
        double dWinkel;
    };
    std::optional<SSchraegeWand> GetSchraegeWand(BOOL bRechts) const;
    // The planes of the left and right wing of the kinds 0, 4 and 5 in the building; FALSE for the
    // other kinds.
    BOOL GetFluegelEbenen(CEbene& links, CEbene& rechts) const;
    // The angle by which an entered second width turns the cheek gables: atan of half the widths'
    // difference over the plan depth; 0 for a computed second width or no depth.
    double GetGiebelSpreizung() const;

    // The height of the dormer's side 1 (front), 4 or 2 (the cheeks), which moving that side's
    // roof plane changes; null for side 3 and any other. Plain values until the dormer's inputs
    // are built.
    Double* GetSeitenHoehe(int nSeite);
    // Side 1 moves for the kinds up to 6, sides 4 and 2 for the kinds 0, 1, 2 and 6; the edit
    // ends with 33710.
    int VerschiebeSeitenHoehe(int nSeite, double dz) override;

    // The roof plane under the dormer was applied: a changed one marks the dormer to be rebuilt.
    virtual void UebernimmGeaendert(BOOL bGeaendert);

    // What the building computation asks of a dormer. While the roof plane has its carrier plane,
    // a non-zero flag word marks the dormer for the computation; without it the dormer is deleted
    // with what depends on it.
    virtual void Aktualisieren(DWORD dwFlags);
    // Appends the areas the dormer takes out of the roof plane: its opening planes
    // (GaupenOeffnungsflaechen.cpp).
    virtual void FehlFlaechen(CTraegerArray& fehlFlaechen, CTraegerFlaeche* pDachflaeche) const;

    // The dormer kind (0 to 7 in use, 5 to 7 curved roofs), 40165.
    Int m_Art;
    // 40521: the dormer's walls are timber-frame walls and get the frame-wall stud division.
    Int m_Holzrahmen;
    // Where the dormer stands on its roof plane: along the side from its corner C, its width, and
    // its offset up the roof from the side.
    Double m_Abstand;
    Double m_Breite;
    Double m_Versatz;

    Double m_HoeheSeite1;
    Double m_HoeheSeite4;
    Double m_HoeheSeite2;

    // What the divisions of the roof planes ask of the dormer: the fixed-rafter switch 40261 for
    // rafters flanking the dormer and their distance 40260 off its sides. Plain values until the
    // dormer's inputs are built: the two connection offsets, the plan point in the frame of the roof plane
    // under the dormer where its side planes meet that roof; the width and height of the special member at
    // the edge of its side planes.
    Int m_Flankenhoelzer;
    Double m_SeitenAbstand;
    Double m_AnschlussX;
    Double m_AnschlussY;
    Double m_SonderBreite;
    Double m_SonderHoehe;

    // ---- Dimensions (GaupeMasse.cpp) ----
    // The kinds by their dimension rule and planes; the text of kind k is language string 1329 + k.
    enum Art
    {
        kSchlepp = 0,
        kGiebel = 1,
        kWalm = 2,
        kDreieck = 3,
        kTrapez = 4,
        kFledermaus = 5,
        kRund = 6,
        kOchsenauge = 7
    };
    static UINT GetArtTextId(int nArt) { return IDS_GAUPENART_ERSTE + nArt; }
    // The curved kinds 5, 6 and 7.
    BOOL IsBogenGaupe() const;
    // Whether the purlins on the dormer's side planes follow the end rules at hips, valleys and
    // gables: the kinds 1, 2, 3, 6 and 7, whose sides meet the roof in such edges.
    BOOL ErlaubtPfettenAnpassung() const;
    // Kinds 0, 4 and 5, whose purlins the purlin numbering counts on after the main roof's.
    BOOL IstPfettenGaupe() const { return IsSchleppFamilie(m_Art.m_Value); }
    // The dormer's two purlin positions, either null where there is none (the dormer places one
    // purlin: the second is always null); how many there are.
    int GetPfettenPositionen(CFlaechenPosition*& pErste, CFlaechenPosition*& pZweite) const;
    // The roof carrier plane under the dormer as the trapezoid and arc rules read it.
    struct SDachUnterGaupe
    {
        double dGeschossHoehe;
        double dNeigung;
        double dBezugsHoehe;
    };
    // The rule of the kind completes the values that can be entered in two forms, from the main
    // roof's profile under the dormer: B for kinds 1, 2 and 6, C for 3 and 7, A for the others.
    // Inputs that are missing leave the values as they are.
    void BerechneMasse(const CGaupenProfil& profil, const SDachUnterGaupe& dach);
    // The profile section at the dormer front, after 40171 and 40169 were brought to agreement;
    // -1 when the profile has none there.
    int BerechneFrontProfil(const CGaupenProfil& profil);
    // Kinds 0, 4 and 5, whose roof runs at the pitch from the front eaves back into the main roof.
    void BerechneMasseA(const CGaupenProfil& profil, const SDachUnterGaupe& dach);
    void BerechneMasseB(const CGaupenProfil& profil);
    // Kinds 3 and 7, whose front stands where the main roof is at its own distance or height: 1,
    // or 0 with every value as it was when the profile gives no place or an ox-eye no depth.
    int BerechneMasseC(const CGaupenProfil& profil);
    void BerechneWalmwinkel();
    void BerechneBogenradius();
    // Kind 4: the top width 40177 from the side angle 40232 of the planes that close the trapezoid
    // front's sides, and the side angle again from the width.
    void BerechneSeitenwinkel(const CGaupenProfil& profil);
    // The ridge offset 40222 from the ridge height 40223, or the height from an entered offset,
    // both from the ridge base distance 40221.
    void BerechneFirstMasse(const CGaupenProfil& profil);
    // Kinds 4 and 5: the trapezoid length 40224 or angle 40225 from the other and the rise above
    // the main roof at the front.
    void BerechneTrapezwinkel(const SDachUnterGaupe& dach);
    // The coefficients of a curved front's arcs: (1, 0) for kind 6; for kinds 5 and 7 while the
    // front rises above the main roof; FALSE for none.
    BOOL BerechneBogenKoeffizienten(const SDachUnterGaupe& dach, double& dA, double& dB) const;

    // Entered values, by the input items that edit them: 40168 front position (m_Abstand), 40171
    // front distance (m_Versatz), 40173 width (m_Breite).
    Double m_Hoehe;          // 40175
    Double m_Breite2;        // 40177 the width at the top
    Double m_Hoehenversatz;  // 40172
    Double m_Dachstaerke;    // 40035
    Double m_FrontHoehe;     // 40170
    Double m_FrontVersatz;   // 40169 square to the main roof
    Double m_SeitenMass[3];  // 40483, 40484, 40485
    Double m_WalmFussHoehe;  // 40234
    Double m_WalmLaenge;     // 40236
    Double m_Stich;          // 40239 the arc's rise
    Double m_DreieckAbstand; // 40237 the front distance of kinds 3 and 7
    Double m_DreieckVersatz; // 40238 their height offset
    Double m_TrapezLaenge;   // 40224
    Winkel m_Trapezwinkel;   // 40225
    Winkel m_Neigung;        // 40111
    Winkel m_Walmwinkel;     // 40235
    Winkel m_Seitenwinkel;   // 40232
    Double m_FirstAbstand;   // 40221
    Double m_FirstVersatz;   // 40222
    Double m_FirstHoehe;     // 40223
    // The two measures of the dormer plane, 40033 and 40034.
    Double m_EbenenMass[2];
    // The wing measures 40133 and 40134, the group 40227 to 40231 and the wing switch 40233.
    Double m_FluegelMass[2];
    Double m_FluegelGruppe[5];
    Int m_FluegelSchalter;
    // 40629: the height on the hip side (40234) is computed.
    Int m_WalmFussHoeheBerechnen;

    // ---- Timber values (the timber dialog's) ----
    // Stud, bottom plate, dormer purlin, window railing and lintel, head plate (also the cheek
    // rails), verge nog: 40562, 40610, 40609, 40611, 40612, 40613.
    CRefPointer<Datensatz_Querschnitt> m_pQuerschnittPfosten;
    CRefPointer<Datensatz_Querschnitt> m_pQuerschnittSchwelle;
    CRefPointer<Datensatz_Querschnitt> m_pQuerschnittPfette;
    CRefPointer<Datensatz_Querschnitt> m_pQuerschnittBruestung;
    CRefPointer<Datensatz_Querschnitt> m_pQuerschnittRaehm;
    CRefPointer<Datensatz_Querschnitt> m_pQuerschnittOrtgangriegel;
    // The member switches of the studs, window, cheek rail, verge nog and head plate pages: 40265,
    // 40311, 40620, 40300, 40621.
    Int m_HolzSchalter[5];
    // The member values 40241 to 40258: widths, heights and placements, by their index.
    enum Holzwert
    {
        kPfostenBreite = 0, // 40241, studs
        kPfostenHoehe,      // 40242
        kBruestungBreite,   // 40243, the window's railing
        kBruestungHoehe,    // 40244
        kSchwelleBreite,    // 40245, bottom plate
        kSchwelleHoehe,     // 40246
        kSchwelleLage,      // 40247, the foot level above the storey
        kFensterOben,       // 40248, the window's top
        kSturzBreite,       // 40249, the window's lintel
        kSturzHoehe,        // 40250
        kRaehmBreite,       // 40251, head plates and cheek rails
        kRaehmHoehe,        // 40252
        kOrtgangBreite,     // 40253, verge nogs
        kOrtgangHoehe,      // 40254
        kOrtgangLage,       // 40255
        kPfetteBreite,      // 40256, the dormer purlin in the main roof
        kPfetteHoehe,       // 40257
        kPfetteLage,        // 40258
        kAnzahlHolzwerte
    };
    Double m_Holzwerte[kAnzahlHolzwerte];
    // The fixed-rafter switches 40259, 40625 and 40626.
    Int m_FestSparren[3];
    // The offsets for the DDS export, 40448, 40449, 40450.
    Double m_DdsVersatz[3];
    // 40522 to 40526: make the front, left and right walls, the cheek walls, the window.
    Int m_WandVorne;
    Int m_WandLinks;
    Int m_WandRechts;
    Int m_WandBacke;
    Int m_WandFenster;
    // The wall build-up names of sides 1, 4 and 2: 40531, 40532, 40533.
    String m_Aufbau[3];
    // The roof-to-wall distances of sides 1, 4 and 2: 40640, 40641, 40642.
    Double m_WandAbstandVorne;
    Double m_WandAbstandLinks;
    Double m_WandAbstandRechts;
    // Stored, read by none of the dormer's operations.
    Int m_Merker;

    // ---- What the dormer geometry and the member update keep ----
    // The dormer is new or changed and must be rebuilt.
    BOOL m_bNeuBerechnen = FALSE;
    // The kind last applied to the sides; kOhneAnschluss for none.
    int m_nLetzteGaupenArt = kOhneAnschluss;
    // The connection point of the dormer's back on the main roof and the main-roof profile
    // segment that holds it.
    CPunkt m_Anschlusspunkt;
    int m_nAnschlussSegment = 0;
    // The base height (of the dormer roof's top at the front, at the front overhang's outer end),
    // the plan depth (from the front to where the roof meets the main roof) and the arc dimension
    // of the curved kinds, above the storey height.
    double m_dBasishoehe = 0.0;
    double m_dPlanTiefe = 0.0;
    double m_dBogenmass = 0.0;
    // The front body with the front face; the penetration bodies of the curved roof against the
    // main roof plane and (never stored) against the layered roof; a carrier plane stored with
    // the dormer that nothing reads.
    CRefPointer<CTraegerMultiPlane> m_pUmrissKoerper;
    CRefPointer<CTraegerMultiPlane> m_pBogenKoerper;
    CRefPointer<CTraegerMultiPlane> m_pBogenKoerper2;
    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    // The framing identities of the front wall (side 1) and the cheeks (sides 4 and 2).
    CRefPointer<CFachwerkKennung> m_pKennungVorne;
    CRefPointer<CFachwerkKennung> m_pKennungLinks;
    CRefPointer<CFachwerkKennung> m_pKennungRechts;
    // The member update made the front wall's window.
    BOOL m_bFensterErzeugt = FALSE;
    // The members the dormer placed; they belong to the project store.
    CPtr<CFlaechenPosition> m_pPositionSchwelle;
    CPtr<CFlaechenPosition> m_pPositionRaehm;
    CPtr<CTeilungsBasis> m_pPfostenTeilung;
    CPtr<CFlaechenPosition> m_pPositionBackenriegelLinks;
    CPtr<CFlaechenPosition> m_pPositionBackenriegelRechts;
    CRefObjectArray<CKantenPosition> m_OrtgangriegelLinks;
    CRefObjectArray<CKantenPosition> m_OrtgangriegelRechts;
    CPtr<CFlaechenPosition> m_pPositionPfette;
    // The front wall's window (a CWandFenster); the window of a file of versions 5 to 12.
    CPtr<CAuswechslung> m_pFenster;
    CPtr<CAuswechslung> m_pAltFenster;
    // Derived from them.
    double m_dFussAbstand = 0.0;
    double m_dFussHoehe = 0.0;
    int m_nFrontAbschnitt = -1;
    double m_dBogenRadius = 0.0;

    // ---- The dormer roof (GaupenDach.cpp) ----
    // The dormer's bodies: the roof body its roof intersection builds, the closing body that
    // stands for it where it holds no faces, and the carrier body its wall planes go into; made
    // empty with the dormer.
    CRefPointer<CDachKoerper> m_pDachKoerper;
    CRefPointer<CDachKoerper> m_pAbschlussKoerper;
    CRefPointer<CTraegerMultiPlane> m_pTraegerKoerper;
    // The roof carrier plane under the dormer: the first plane of the roof-plane definition under
    // it in the building's carrier body; null for none.
    CTraegerFlaeche* GetDachTraegerFlaeche() const;
    // That plane as the trapezoid and arc rules read it, with the active storey's height; zeros
    // without it.
    SDachUnterGaupe GetDachUnterGaupe() const;
    // The main roof's profile under the dormer from the storey height; none without a constructed
    // definition under it.
    std::optional<CGaupenProfil> GetHauptProfil() const;
    // The dimension rule of the kind (with bNeu only after a value was changed) and the dormer
    // roof's intersection into the roof body; on a gable only the roof body is cleared. Without
    // roof body or intersection the null-pointer exception.
    void BerechneGaupenDach(BOOL bNeu);

    // What the dormer updates after the roof intersection: its sides (nothing here), its timber
    // (Update_Hoelzer), its walls (the wall planes, then their layers and members) and, for the
    // curved kinds, its valley boards (GaupenHolzAbgleich.cpp, GaupenWandflaechen.cpp).
    virtual void AktualisiereSeiten() {}
    virtual void AktualisierePfetten() { Update_Hoelzer(); }
    virtual void AktualisiereWaende();
    virtual void AktualisiereKehlbohlen();
    // The curved kinds' front face and penetration body, built anew (GaupenBogen.cpp).
    virtual void AktualisiereBoegen();
    // The curved kinds' front wall plane into the carrier body of the walls (GaupenBogen.cpp).
    virtual void KonstruiereBogenWaende(CTraegerMultiPlane& koerper);
    // The dormer's own position among the members; none until the dormer subsystem gives it one.
    virtual CBasePosition* GetPosition() const { return nullptr; }

    // ---- The dormer's walls (model/computation/dormers/GaupenWandflaechen.cpp) ----
    // The wall step: the layer build-ups of the sides (those of 40531, 40532, 40533 with HRB on,
    // else none), then the front (Wand_vorne) and the cheeks (Wand_links, Wand_rechts; not for the
    // kinds 3 and 7 nor with widths that differ), each a wall carrier plane of kind 5 with its
    // layer planes 14 and 15, handed to the computation under the side's framing identity. A
    // wall that fails is logged and listed in the computation's report; the next one is built.
    // Nothing without a building carrier body.
    void ErzeugeWandflaechen();
    // The wall plane of side 1, 4 or 2 (the first carrier plane filed under its framing identity);
    // null for another side or while the wall has none.
    CTraegerFlaeche* GetWandTraegerFlaeche(int nSeite) const;
    // The framing identity of side 1, 4 or 2; null for another side.
    CFachwerkKennung* GetFachwerkKennung(int nSeite) const;
    // The outline of the front wall and of the cheek of side 4 or 2 in the building, with the
    // reference point; empty when the kind or the roof planes give none.
    std::vector<CPunkt> FrontwandUmriss(CPunkt& bezug) const;
    std::vector<CPunkt> BackenwandUmriss(int nSeite, CPunkt& bezug) const;
    // The roof-to-wall distance of the side moves the plane's upper edges (divided by the cosine of
    // the side's roof pitch: sides 4 and 2 of the gable family, side 1 of the shed family); then
    // the members at the house side cut it: the plane is replaced by the largest piece.
    void WandAbstandAnwenden(CRefPointer<CTraegerFlaeche>& pFlaeche, int nSeite) const;
    // Marks the divisions of sides 1, 4 and 2, the stud division and the purlin position for the
    // computation.
    void WandflaechenNeuBerechnen();
    // The roof-to-wall distance of side 1, 4 or 2 as the upper edges move by it.
    double GetWandAbstand(int nSeite) const;
    // The plane cut where the vertical face over each member axis (its ends at the first one's
    // height, raised 100 m) meets it; the largest piece of each cut, with the plane's kind and
    // reference point, replaces it.
    static void SchneideAnHoelzern(CRefPointer<CTraegerFlaeche>& pFlaeche,
                                   const std::vector<std::pair<CPunkt, CPunkt>>& achsen);

    // ---- The dormer's timber (model/computation/dormers/GaupenHoelzer.cpp,
    // GaupenHolzAbgleich.cpp) ----
    // The values into the side definitions and divisions, then the members: the dormer purlin and
    // the wall members. A failure is logged and listed in the computation's report.
    void Update_Hoelzer();
    // The wall layers' first thickness from the member values, then the wall members in the order
    // head plate, bottom plate, studs, window (front), verge nog and cheek rail (side 4, then side
    // 2). Nothing with HRB on.
    void AktualisiereWandflaechen();
    // The members' cross-sections back into the dormer's values: a value that differs by more than
    // the tolerance is taken with state 1; a member that is missing leaves its values untouched.
    void UebernehmeHolzwerte();
    // The 18 member values handed to another dormer, the rest of it untouched: what the timber
    // dialog's OK for all or for the picked dormers gives the others.
    void GibHolzwerteAn(CGaupe& ziel) const;
    // Removes every member position the dormer placed and its window.
    void LoescheHoelzer();
    // The dormer purlin in the main roof (not kind 3); removed when it cannot be placed.
    void SetzeGaupenpfette();
    // A cheek's plane whose first verge nog lies below it (40255 negative): its planes holding
    // that nog's edge get the edge moved by 40255.
    void KappeBackenwand(CKennungsObject& wand) const;
    // The front wall's section in the frame of the roof plane under the dormer (x like 40171, y
    // the height), for the dormer's side drawing.
    void FrontSchnittLinien(CGraphObjArray& linien) const;
    // The window of the front wall, null for none.
    CWandFenster* GetWandFenster() const;

    // ---- The curved kinds' front and their penetration of the main roof (GaupenBogen.cpp) ----
    // The frame of the roof plane under the dormer: x along its eaves from their origin, y square
    // to them into the roof, z the height; the identity without a roof plane.
    CAffineAbbildung GetDachRahmen() const;
    // The front outline of a curved dormer in the building: its feet on the main roof (with
    // bFuesseAufNull at the storey height) and the purlin top where a side overhang is given, the
    // arcs between, from the right foot to the left; the bat kind's feet on the roof are the ends
    // of its arcs. Empty for the other kinds, without an arc dimension or a roof under the dormer.
    void BaueBogenKontur(std::vector<CPunkt>& punkte, BOOL bFuesseAufNull) const;
    // The outline as the face of the front body, a front plane (kind 12) of side 1.
    void BaueFrontflaeche();
    // The faces where the curved roof runs into the main roof plane, into the penetration body,
    // cleared first.
    void BaueBogenDurchdringung();
    // The same against the layered roof, with the bat kind's top face, into the second
    // penetration body, which is answered.
    CTraegerMultiPlane* BaueBogenKoerperSchicht();
    // The slope at which the curved roof rises into the main roof: the pitch for the bat kind, 0
    // for the round one, the ox-eye's rise over its plan depth.
    double GetBogenSteigung() const;

    // Hands the dormer's values to the definitions of its sides (GaupenSeitenwerte.cpp): the
    // front's length the width, the back's the second width; by kind the purlin values, the
    // purlin's offset and top edge, the overhangs and the pitches of the sides that carry them;
    // then the sides 4, 1 and 2 bring their carrier planes up to date.
    void UebertrageSeitenwerte();

    // The body with which the layered roof cuts the dormer's opening out of its layers
    // (GaupenSchnittkoerper.cpp): the curved kinds' layered penetration body, the others' roof
    // faces from the building's carrier body, closed down to the ground plan's height, and cut back
    // to the inner faces of the dormer's walls where a cut leaves exactly one body.
    void BaueSchnittkoerper(const CTraegerMultiPlane& gebaeude, CRefPointer<CTraegerMultiPlane>& pSchnitt);

    // ---- What the dormer answers of its place in the main roof (GaupenOeffnung.cpp) ----
    // Appends the pieces of the opening the dormer cuts into the main roof plane it stands on, and
    // answers the array's count: the faces of its roof body against the main roof (side 3), cut
    // back to its sides where they overhang and to its front where that does; for the curved kinds
    // the main roof within its arcs, one piece per section of the main roof's profile. Nothing for
    // a curved dormer without an arc dimension or a roof carrier plane under it; without a roof
    // body the null-pointer exception.
    int GetDachoeffnung(CRefObjectArray<CFlaeche>& flaechen) const;
    // The dormer's ridge: for the shed family the upper front edge of its roof, centred on its
    // width; for the others the first edge of its roof body between two faces that runs level (for
    // the ox-eye, square to the eaves). The points stay as they were when there is none; without a
    // roof body the null-pointer exception.
    void GetFirstLinie(CPunkt& anfang, CPunkt& ende) const;

    // ---- The planes the dormer adds to the main roof plane (GaupenOeffnungsflaechen.cpp) ----
    // Appends the dormer's planes in the main roof's carrier plane: its opening with the
    // fixed-rafter strips, the wing planes of the trapezoid and bat kinds along their valleys, and
    // the faces of the valley members (left out with bNurExport, for the exchange file).
    void ErzeugeOeffnungsflaechen(CTraegerArray& flaechen, CTraegerFlaeche& dach, BOOL bNurExport) const;
    // The opening's start and end along the eaves, with its planes: the fixed-rafter strips in
    // mode 3 of 40261, and the opening from 40221 across by 40222 between start and end, or, with
    // two valley positions and bModus clear, between the two valleys.
    void OeffnungsBereich(CTraegerArray& flaechen, CTraegerFlaeche& dach, BOOL bModus,
                          const std::vector<CKantenPosition*>& kehlen, double& dAnfang, double& dEnde) const;
    // The carrier planes of the building's carrier body whose roof-plane definitions belong to the
    // dormer; their count.
    int SammleGaupenTraegerflaechen(std::vector<CTraegerFlaeche*>& flaechen) const;
    // The hip-rafter positions of the store on edges between the main roof's plane and one of the
    // dormer's roof planes; their count.
    static int SammleKehlPositionen(std::vector<CKantenPosition*>& positionen, const CTraegerFlaeche& dach,
                                    const std::vector<CTraegerFlaeche*>& gaupenFlaechen);
    // Whether one of them is a valley beam.
    static BOOL HatKehlbohle(const std::vector<CKantenPosition*>& positionen);

    // ---- A dormer saved as a macro and placed again (GaupenMakro.cpp, GaupenPlatzierung.cpp) ----
    // The profile position the kind is placed by: 40237 for kinds 3 and 7, else 40171.
    Double& GetProfilpositionWert();
    double GetProfilposition() const;
    // The main roof's height above the storey height at a plan distance from its eaves; 0 where it
    // has none.
    double GetDachHoeheAn(double dProfilposition) const { return DachHoehe(dProfilposition); }
    // The values that move with the roof surface: 40234, the purlin top edge, 40175, 40170, 40247,
    // 40248 and 40223.
    std::array<Double*, 7> GetHoehenListe();
    // The macro body, version 7: the kind, its measures, member values and wall switches, every
    // height relative to the roof at the profile position and 40221 relative to that position.
    void SaveMakro(CArchive& ar) const;
    // Bodies of versions 1 to 7 onto the dormer's roof plane, the heights taken onto its roof at the
    // profile position read, which is answered as the reference height; the store's file version is
    // put back afterwards. A version or kind out of range, or any damage, raises the archive
    // exception.
    void LoadMakro(CArchive& ar, double* pBezugshoehe);
    // Moves the dormer along its roof plane: the heights by the roof's rise from the old profile
    // position to the new one, or to the given roof height; the width, for the kinds 0 and 4 with
    // equal widths both. Null leaves a measure as it is.
    void Verschieben(const double* pLaengsposition, const double* pProfilposition, const double* pDachhoehe,
                     const double* pBreite);
    // A new dormer on the same roof plane with the values of the macro body and 40621, 40238, 40222
    // and 40169; its cross-sections and other switches its own. Null without a roof plane.
    CGaupe* Duplizieren() const;

private:
    // The measures the roof input reads, by their names in the roof plane's frame: L along the
    // eaves, P up the roof, widths B and B2 with c half their difference, plan depth T, base height
    // Z0, height H, hip-side height HW, wing measure F, overhangs of sides 1, 4 and 2, pitch phi
    // and hip pitch psi.
    struct SEingabeMasse
    {
        double L, P, B, B2, c, T, Z0, H, HW, F, U1, U4, U2, phi, psi;
    };
    SEingabeMasse GetEingabeMasse() const;
    // The main roof's height above the storey height at the plan distance y from its eaves; 0
    // where it has none.
    double DachHoehe(double y) const;
    // The lower wall height of the active storey; 0 without one.
    static double GetGeschossHoehe();
    // The plane of a wing (kinds 0, 4, 5) or of an ox-eye's side through its three points, in the
    // roof plane's frame, and its foot point; FALSE when the points span no plane.
    BOOL GetFluegelEbene(BOOL bRechts, CPunkt& fuss, CEbene& ebene) const;
    BOOL GetOchsenaugenEbene(BOOL bRechts, CPunkt& fuss, CEbene& ebene) const;

    // The wall plane of side 1, 4 or 2 from its outline with the distance applied and its layer
    // planes made; null for an outline that gives no plane.
    CRefPointer<CTraegerFlaeche> ErzeugeWand(int nSeite);
    // The member values into the side definitions' purlins and the curved sides' rafter divisions.
    void UebertrageHolzwerte();
    // The values the side definitions hold back into the dormer's, by kind.
    void UebernehmeSeitenwerte();
    // The surface member of the link on the wall plane: when bBauen and the plane holds, made
    // once (a plate pattern on a position the dormer owns) or bound to the plane again; else the
    // position removed and null.
    CSchwelle* SetzeWandHolz(CPtr<CFlaechenPosition>& pPosition, BOOL bBauen, CTraegerFlaeche* pFlaeche);
    // The wall members' builders, in the order the timber update calls them.
    void SetzeRaehm(CTraegerFlaeche* pFront);
    void SetzeSchwelle(CTraegerFlaeche* pFront);
    void SetzePfosten(CTraegerFlaeche* pFront);
    void SetzeFenster(CTraegerFlaeche* pFront);
    void SetzeOrtgangriegel(CTraegerFlaeche* pWange, BOOL bLinks);
    void SetzeBackenriegel(CTraegerFlaeche* pWange, BOOL bLinks);
    // Each layer of the side's build-up gets its planes on its two faces (14 outside, 15 inside).
    void ErzeugeSchichtFlaechen(const CTraegerFlaeche& wand, int nSeite);
    // The axes of the members at the side's wall: those of the side's purlin position.
    void SammleWandHoelzer(int nSeite, std::vector<std::pair<CPunkt, CPunkt>>& achsen) const;

    // Whether the kind or a dimension value was changed since the last computation.
    BOOL IsMassGeaendert() const;
    // The oldest version that is a tail of the newest; older ones go through the converter.
    static constexpr WORD kErsteSchrittVersion = 14;
    // Steps 1 to 17 of the record; a version from 14 reads from the step it begins with.
    void SerializeFassung(CArchive& ar, WORD wVersion);
    void SerializeMasseBisTrapez(CArchive& ar);
    void SerializeMasseAbFluegelGruppe(CArchive& ar);
    void SerializePfostenTeilung(CArchive& ar);
    // Versions 1 to 13, then what the newer versions hold and they do not.
    void LiesAlteFassung(CArchive& ar, WORD wVersion);
    void LiesAlteGlieder(CArchive& ar, WORD wVersion);
    void WandleAlteFassung(WORD wVersion, const Double& altA, const Double& altB);

    // The roof plane owns its dormers.
    CPtr<CDachflaechenDialogTyp> m_pDachflaeche;
};
DECLARE_RUNTIME_CLASS_OF(CGaupe)
