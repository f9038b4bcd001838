// CMaschinenUebergabe: one hand-off of timber members to a joinery machine, the base of every
// machine writer. The factory (UebergabeFabrik.h) makes the writer of a machine for one run,
// Uebergeben drives the run and its maker deletes it. The base holds the run's settings (taken from
// the machine's section of MASCH.INI), the members to transfer, the state of the member under
// analysis (its frame, body and measures), the saw-groove working geometry, the names of the
// output, temporary and error files; the writers fill in the virtual operations: the recognisers
// and conversions that a machine does its own way, what the machine can make, and the writer
// interface that opens, writes and finishes the machine files.
//
// The member frame of the analysis: x along the member from its start end, y across it (0 at side 2,
// the width at side 4), z up (0 at the bottom side 3, the height at the top side 1); lengths in
// metres, angles in radians. Sides: 1 top, 2 right, 3 bottom, 4 left, 5 start end, 6 far end; the
// four long sides follow each other cyclically.
//
// The run's steps (Uebergeben): settings, planing calculator and ground-plan marker, the output
// folder, the project-number dialog and the member collection (or, in a numbering run, neither),
// the output files, the member passes over the members and then over those held back, the files
// closed, the writer's finish, the error file shown. A failure on the way is told and ends the run
// with 0; nothing answers success after it.
#pragma once

#include "cnc/analysis/ESchnittArr.h"
#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/Punkt.h"
#include "model/machining/MaschinenBearbeitung.h"
#include "platform/base/String.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CAbschneiden_an_Kreis;
class CBalkenschuh;
class CBaseBearbeitung;
class CBohrMultiPlane;
class CDeckenbalken_an_Wand;
class CHausGrundMarker;
class CHobel_Bearbeitung;
class CHobeln;
class CKante;
class CMaschinenKerve;
class CTraegerFlaeche;
class CHolz;
class CHolzbeschriftung;
class CFlaeche;
class CGehrungsSchwalbeAngaben;
class CHolzFlaeche;
class CHolzMultiPlane;
class CMaschinenBearbeitung;
class CMaschinenFuenfAchser;
class CMaschinenSaegeNut;
class CMarker;
class CMaschinenMarker;
class CNuten_Falzen;
class CObjKante;
class CStdioFile;
class CTraegerFlaeche;
class CWand;
class CZapfen;
class CZierkopfAngaben;
struct SBlockbohlenEcke;

// The machine families.
enum EMaschinenFamilie
{
    kKeineFamilie = 0,
    kFamilieK1 = 1,
    kFamilieP10 = 2,
    kFamilieMafell = 3,
    kFamilieSPL160 = 4,
    kFamilieSPL270 = 5,
    kFamilieSchmidler = 6
};

// The working geometry of the saw-groove construction for one edge and one face, in the member
// frame; the writers' saw-groove operations read it. The saw blade is a circle in the face's plane
// (the working plane) whose centre lies along the blade direction from the edge; it enters from
// the side it points to, and the corners are where the working plane meets that side and its two
// neighbours (the end planes of the groove row). Built by SaegeNutVorbereiten, the blade part by
// SaegeblattLage for each groove.
struct SaegeKontext
{
    // The edge in the member frame, honouring its reversed flag; the unit direction from start to end.
    CPunkt SegmentAnfang;
    CPunkt SegmentEnde;
    CPunkt SegmentRichtung;
    // The face's normal (a direction); the unit direction in the face, square to the edge, into it.
    CPunkt FlaechenNormale;
    CPunkt BlattRichtung;
    // The side the saw works from (1 to 4), its outward normal and normal × (1, 0, 0).
    int nSeite = 0;
    CPunkt SeitenNormale;
    CPunkt SeitenQuer;
    // The largest spacing of the grooves along the edge.
    double dSchritt = 0.0;
    CEbene ArbeitsEbene;
    double dBlattRadius = 0.0;
    // The planes of sides s, s + 1, s − 1 and s + 2.
    CEbene SeitenEbene;
    CEbene ErsteEndEbene;
    CEbene LetzteEndEbene;
    CEbene GegenEbene;
    // The working plane meeting the side plane and the first and the last end plane; the unit
    // direction from the first to the last (the cut line).
    CPunkt ErsteEcke;
    CPunkt LetzteEcke;
    CPunkt SchnittLinienRichtung;
    // The blade of the current groove: its centre, the rim point towards the construction point,
    // where the plane through the centre square to the cut line meets the side and working planes,
    // and the two points where the blade's rim crosses the cut line.
    CPunkt BlattMitte;
    CPunkt BlattRand;
    CPunkt KonstruktionsPunkt;
    CPunkt ErsterSehnenPunkt;
    CPunkt ZweiterSehnenPunkt;
};

class CMaschinenUebergabe : public CRefObject
{
public:
    CMaschinenUebergabe();
    ~CMaschinenUebergabe() override;
    CMaschinenUebergabe(const CMaschinenUebergabe&) = delete;
    CMaschinenUebergabe& operator=(const CMaschinenUebergabe&) = delete;

    // ---- The machine's own operations, in their slot order ----

    // One saw-groove record for the whole face being sawn (d, the saw side, the direction across
    // that side square to the member, the face's plane, the edge, the face), in place of the
    // grooves along the edge; null when the machine makes none (the base).
    virtual std::unique_ptr<CMaschinenSaegeNut> ErzeugeSaegeNut(const CPunkt& richtung, int nSeite,
                                                                const CPunkt& quer,
                                                                const CEbene& schnittEbene, CObjKante* pKante,
                                                                CHolzFlaeche* pFlaeche);
    // The machine's recogniser of the recogniser chain; a free cut group made a five-axis record.
    // Each answers whether it made records; the base recognises nothing.
    virtual BOOL SchnittErkennenMaschine(CESchnittArr& gruppe);
    virtual BOOL FreienSchnittErkennen(CESchnittArr& gruppe);
    // The general recogniser, the chain's third step, which every writer keeps (EckKerve.cpp): a
    // group of five faces around one open corner whose three corner faces a notch seat leaves, the
    // corner handed to EckKerve. The notch analyses' name for it is the five-face ErkenneKerve;
    // the two-face ErkenneKerve below is the chain's tenth step.
    virtual BOOL SchnittErkennen(CESchnittArr& gruppe);
    // Reads the machine's settings; FALSE, told, ends the run. Every writer calls the base first.
    virtual BOOL LeseEinstellungen();
    // Keeps the current member's measures in the writer's record of the member.
    virtual int HolzWerteSpeichern();
    // Whether the machine can make records of the code; a machine that cannot logs it.
    virtual BOOL BearbeitungMoeglich(int nCode) = 0;
    // The machine's identity.
    virtual BOOL IstP8() const { return FALSE; }
    virtual BOOL IstP10() const { return FALSE; }
    virtual BOOL IstK1() const { return FALSE; }
    virtual BOOL IstK2() const { return FALSE; }
    virtual BOOL IstSpeedcut() const { return FALSE; }
    virtual BOOL IstK2_5Achser() const { return FALSE; }
    virtual BOOL IstMafell() const { return FALSE; }
    virtual BOOL IstSPL160() const { return FALSE; }
    virtual BOOL IstSPL270() const { return FALSE; }
    virtual BOOL IstSchmidler() const { return FALSE; }
    // The writer interface: the output files prepared (FALSE ends the run), the output folder
    // checked (told when missing), the start of each member pass, the pass's records written, the
    // machine files finished (FALSE: no machine file was written), a member's record started and
    // finished for the machine (its turn and the records its ends need).
    virtual BOOL DateienOeffnen() = 0;
    // The data folder exists and stays in its folder (no ".."); else 11007 and FALSE.
    virtual BOOL ZielpfadPruefen();
    virtual void HolzlaufBeginnen() = 0;
    virtual void Schreiben() = 0;
    virtual BOOL Abschliessen() = 0;
    virtual void NeuerHolzDatensatz() = 0;
    virtual void HolzAbschliessen() = 0;
    // Whether a saw groove of the side with the writer's values is made (the base: always). The
    // values of the groove at the current point of the saw-cut state: count, flag, depth, angle and
    // its two points; the base writes nothing, so its depth stays 0 and no groove is made.
    virtual BOOL AkzeptiereSaegeNut(int nSeite, int nAnzahl, BYTE nFlag, double dTiefe, double dWinkel,
                                    const CPunkt& p1, const CPunkt& p2);
    virtual void BerechneSaegeNut(int& nAnzahl, BYTE& nFlag, double& dTiefe, double& dWinkel, CPunkt& p1,
                                  CPunkt& p2);

    // ---- The run ----

    // One hand-off: of the member alone, or (null) of the selection or the whole project. 1 when
    // the run went through, 0 when it ended early (told to the user).
    BOOL Uebergeben(CHolz* pHolz);
    // Each member's record list goes with its records, of the members and of those held back.
    void HoelzerFreigeben();

    // ---- Collection of the members to transfer (MaschinenSammeln.cpp) ----
    // The members of the run: with a member given that one alone, refused and reported when it is
    // not longer than the machine's smallest length; else every transferable member of the project
    // with "Alle übergeben" (unless appending), or the members selected on the active sheet (no
    // length check there). Purlins go to the second array when markings carry their text. Every
    // member taken gets a new record list, each once. A fresh run (not appending) numbers anew:
    // every member's piece numbers are reset and the highest number is 0. Whether a member was taken.
    BOOL SammleHoelzer(CHolz* pEinzeln);
    // Resets the piece numbers of every member of the project, in store order, and marks each
    // modified; with "Alle übergeben" and no single member it takes every transferable member longer
    // than the smallest length.
    void BereiteHoelzerVor(BOOL bEinzeln);
    // The highest piece number a member of the project with a body carries; 0 when none.
    static int ErmittleHoechsteNummer();
    // Whether the member can go to a machine at all: it has a body, is no round timber and its
    // cross-section is not of material code 2.
    static BOOL IstUebergebbar(const CHolz& holz);

    // ---- The member pass per body piece (HolzDurchlauf.cpp) ----
    // The member passes (HoelzerDurchlaufen; "HolzDurchlauf" in the first description): each member
    // of the members array, each of its separate body pieces in order along it, becomes its records
    // and goes to the writer: NeuesHolz (NeuerHolzDatensatz), the piece's machine frame, the
    // machining dispatch and head cuts, the markings, the oblique long faces, the cut groups with
    // the member-kind analysis, the recogniser chain twice and the split of the rest, the drillings
    // and the planing, SchreibeHolz (HolzAbschliessen); the list is emptied after each piece and
    // goes after the member. A hip rafter is first recomputed without its automatic notches. An
    // exception ends the pass: it is written to the error file with its member, the run's failure
    // is kept for the user (GetDurchlaufFehler) and the answer is FALSE.
    BOOL HoelzerDurchlaufen();
    // Whether the current piece fits the machine: longer than the smallest length, width and height
    // within the machine's limits (bounds included); a piece that does not is reported by its cause.
    BOOL PruefeAbmessungen();
    // The machine frame of the current piece (Holztransformation, the member frame field): the
    // member's axes with the origin at the piece's least corner, moved back along X to a start head
    // body that reaches beyond the start face.
    void BerechneHolztransformation();
    // The member-kind analysis of the cut groups (SchnitteNachHolzArt in the first description):
    // the notch analyses, the markings of rafters and purlins, the log-wall joints.
    void AnalysiereNachHolzart(CESchnittListe& gruppen);
    // Deletes every record of the current member's list; with bLoeschen the list goes too.
    void LeereMaschinenListe(BOOL bLoeschen);
    // The text the user is told when the last pass failed; empty after a pass that went through.
    const CString& GetDurchlaufFehler() const { return m_strDurchlaufFehler; }

    // ---- Drillings, planing records and the turn for the writer (BohrenHobelnDrehen.cpp) ----
    // The member's drill bodies in list order, those a later body of the list covers left out
    // (SammleBohrungen; a later body covers one when its start lies on the other's axis and its
    // diameter is not below the other's less eps, CBohrMultiPlane::Enthaelt, "Deckt"): of kinds 3
    // and 4 (the drillings the lap records count) with bBlattBohrungen, else of every other kind.
    static std::vector<CBohrMultiPlane*> GesammelteBohrungen(CHolz& holz, BOOL bBlattBohrungen);
    // The drilling records of the current member: one for each drilling of the kinds other than 3
    // and 4 that no later one covers.
    void ErzeugeBohrungen();
    // The overhang planing records of the current piece for rafters, edge rafters, purlins and hip
    // rafters that are no valley boards, when the machine plans the overhang: the planing
    // calculator's records with the machine's planed sides (CHobeln::GetHobellaenge), never
    // machinings of the member.
    void UeberstandHobeln();
    // Turns the piece's records by the quarter turns that bring the side holding strictly the most
    // laps of kind 16 (with bMitBlatt11 also of kind 11 square across) or, when more, notches (with
    // bMitKerven, those without a second angle) to the target side 1 to 4; nothing when no side
    // holds strictly the most.
    void DreheNachBearbeitungen(int nSeite, BOOL bMitBlatt11, BOOL bMitKerven);

    // ---- What the run's writers and analyses share (Runden.cpp, AnalyseHilfen.cpp) ----
    // A value a writer has scaled to its file's integer unit as a 32-bit integer: rounded to a
    // multiple of 1/n with halves away from zero, then truncated; a value beyond the 32-bit range
    // (or not a number) saturates to the nearest bound (0) and is reported with the member.
    int Runden(double v, int n);
    // The same without the report; bAusserhalb tells whether the value saturated.
    static int RundeGesaettigt(double v, int n, bool& bAusserhalb);
    // Whether the direction runs along the current member's Y or Z axis, either sense, within
    // 0.01 degree; FALSE without a member.
    BOOL IstQuerRichtung(const CPunkt& richtung) const;
    // Appends the face's outline points in the member frame, one for each edge in the face's own
    // sense; the array's size afterwards (EckenImHolzSystem empties the array first).
    int FlaechenEckpunkte(std::vector<CPunkt>& punkte, const CHolzFlaeche& flaeche) const;
    // Moves the first face of the source from nStart on that shares an edge with the group's first
    // face into the group (its source entry becomes null); at most one face per call.
    static void HaengeNachbarflaecheAn(std::vector<CHolzFlaeche*>& gruppe, std::size_t nStart,
                                       std::vector<CHolzFlaeche*>& quelle);

    // ---- End joints, head cuts, markings and log-wall joints of a member piece ----
    // The machining dispatch of the member pass (KopfVerbindungen.cpp): every machining of the
    // current member that reaches the machine as a ready operation becomes its records, in list
    // order: the joints at the piece's ends (tenon, dovetail, step joint, decorative end, mitre
    // dovetail), the mortises and housings they cut into the receiving member, markers,
    // inscriptions, manual planings, concealed hangers' pockets, grooves, circle cut-offs and joists
    // at walls. An end a joint occupies is marked done (m_bAnfangUmgewandelt, m_bEndeUmgewandelt:
    // KopfAnfangErledigt and KopfEndeErledigt), which keeps the head cuts off it. A numbering run
    // makes no marker, inscription or planing records.
    void UebertrageBearbeitungen();
    // The mortise a tenon cuts into the receiving member: code 23 along the member, 24 across it
    // or oblique; whether a record was made.
    BOOL ErzeugeZapfenloch(CZapfen& zapfen);
    // The dovetail of a mitre corner joint of kind 3, on the joint's member or (bEmpfangend) its
    // housing in the other; whether a record was made.
    BOOL ErzeugeGehrungsSchwalbe(const CGehrungsSchwalbeAngaben& verbindung, BOOL bEmpfangend);
    // The profile record (codes 37 to 40) of a decorative end; whether one was made.
    BOOL ErzeugeZierkopf(const CZierkopfAngaben& zierkopf);
    // The common builder of dovetail records: code 25 (26 with bParallel) on the joint's own member,
    // on the receiving member 27, or at a corner (bEcke) 28 (29 with bParallel); the last value is
    // the sixth of the dovetail defaults. Appended.
    void ErzeugeSchwalbe(const CPunkt& position, BOOL bParallel, int nSeite, double dWinkel1, double dWinkel2,
                         const double (&werte)[5], int nEnde, BOOL bEmpfangend, BOOL bEcke);
    // The pocket a concealed hanger (form type 2020) cuts into its carrier, as the pocket
    // conversion's planes; whether a record was made.
    BOOL ErzeugeBalkenschuhTasche(const CBalkenschuh& balkenschuh);
    // A pocket bounded by up to six planes (null ones left out); the base makes none and answers
    // FALSE, a writer that mills pockets makes its record.
    virtual BOOL KonvertiereTasche(const CEbene* const (&ebenen)[6]);
    // Whether a decorative end leaves room for a head cut beside it: "DoppelterKopfErlaubt" of
    // LetzteEingabe.ini [Maschine], 1 and written back when missing.
    static BOOL DoppelterKopfErlaubt();

    // Head cuts (Kopfschnitte.cpp): the plane end faces of the piece become cut records (code 1) at
    // the start (end 5) and at the end (end 6) unless a joint occupies that end; both done flags are
    // 0 afterwards.
    void ErzeugeKopfschnitte();
    // Whether no corner of the piece lies more than 5·eps before the plane (IstRandEbene).
    BOOL IstAussenEbene(const CEbene& ebene) const { return IstRandEbene(ebene); }
    // The model plane in the piece's machine frame (EbeneImHolzSystem); answers out.
    CEbene& EbeneInHolzsystem(CEbene& out, const CEbene& ebene) const
    {
        EbeneImHolzSystem(out, ebene);
        return out;
    }
    // A group of one face bounding the piece whose plane crosses the member: its cut record (code 1,
    // end 6 when the normal looks along the member, else 5); 1 when made, else 0. The recogniser
    // chain's first step (EinzelSchnittErkennen).
    int KopfschnittAusFlaeche(CESchnittArr& gruppe) { return EinzelSchnittErkennen(gruppe) ? 1 : 0; }

    // The base conversions (Grundumwandlungen.cpp), each known by two names: KonvertiereZapfen =
    // ZapfenUmwandeln, KonvertiereSchwalbe = SchwalbeUmwandeln, KonvertiereVersatz =
    // VersatzUmwandeln, KonvertiereSchwalbe5Achsen = Schwalbe5AchsenUmwandeln. A tenon on its own
    // member's end: code 21 (22 across); a dovetail on its own member (25, 26 across) or its housing
    // in the receiving member (27), on an end face oblique both ways the five-axis dovetail; a step
    // joint (35) or its seat in the receiving member (36); the five-axis dovetail (46) in state 3
    // only. Whether a record was made; a joint that cannot be placed makes none and reports nothing.
    virtual BOOL ZapfenUmwandeln(CBaseBearbeitung& bearbeitung);
    virtual BOOL SchwalbeUmwandeln(CBaseBearbeitung& bearbeitung, BOOL bEmpfangend);
    virtual BOOL VersatzUmwandeln(CBaseBearbeitung& bearbeitung, BOOL bEmpfangend);
    virtual BOOL Schwalbe5AchsenUmwandeln(CBaseBearbeitung& bearbeitung);
    BOOL KonvertiereZapfen(CBaseBearbeitung& bearbeitung) { return ZapfenUmwandeln(bearbeitung); }
    BOOL KonvertiereSchwalbe(CBaseBearbeitung& bearbeitung, BOOL bEmpfangend)
    {
        return SchwalbeUmwandeln(bearbeitung, bEmpfangend);
    }
    BOOL KonvertiereVersatz(CBaseBearbeitung& bearbeitung, BOOL bEmpfangend)
    {
        return VersatzUmwandeln(bearbeitung, bEmpfangend);
    }
    BOOL KonvertiereSchwalbe5Achsen(CBaseBearbeitung& bearbeitung)
    {
        return Schwalbe5AchsenUmwandeln(bearbeitung);
    }
    // An angle of an end face folded up (an angle below a right angle becomes its supplement) or,
    // with bAb, down (one above it does).
    static double FalteWinkel(double w, BOOL bAb);
    // The piece's first face of the kind that has a plane; null when it has none.
    const CHolzFlaeche* ErsteFlaecheNachArt(int nArt) const;
    // The plane of the piece's first face of the end kind (5 or 6) in the machine frame; FALSE
    // without one.
    BOOL EndEbene(int nEnde, CEbene& ebene) const;

    // Markings (Markierungen.cpp). A marker whose receiving member is the current one, an
    // inscription: one marking record (code 30) on the long side its line's middle lies on (within
    // 10·eps), appended without a test for doubles; whether one was made (MarkerAusMarkierung,
    // MarkerAusBeschriftung).
    BOOL MarkerUebernehmen(const CMarker& marker);
    BOOL BeschriftungUebernehmen(const CHolzbeschriftung& beschriftung);
    BOOL MarkerAusMarkierung(const CMarker& marker) { return MarkerUebernehmen(marker); }
    BOOL MarkerAusBeschriftung(const CHolzbeschriftung& beschriftung)
    {
        return BeschriftungUebernehmen(beschriftung);
    }
    // Appends the record unless an equal marking is in the list already, when it goes.
    void FuegeMarkerHinzu(std::unique_ptr<CMaschinenMarker> pMarker);
    // Equal sides, x, lengths and degrees within 0.001, equal texts.
    static BOOL GleicheMarker(const CMaschinenMarker& a, const CMaschinenMarker& b);
    // The marks where hip rafters cross the current member's top (0.004 long, side 1).
    void GratsparrenMarkierungen();
    // The rafter branch of the member-kind dispatch: the collar-tie and ridge-cleat marks on the
    // underside (with "Zangenunterkante markieren"). The rafter's notch analysis runs before it.
    void SparrenAnalyse();
    // The purlin branch: the rafters' crossings, the ground-plan marks, the hip rafters' marks.
    void PfettenMarkierungen();
    // The crossings of the rafters of every carrier plane with the current member.
    void SparrenPfettenMarkierungen();
    // The marks of the members laid on the carrier plane, with the current member's front and top
    // planes; the mark of one rafter that touches the current piece (teile: scratch for its pieces).
    void MarkierungenTraegerFlaeche(const CTraegerFlaeche& flaeche, const CEbene& vorne, const CEbene& oben);
    void SparrenMarkierung(CHolz& sparren, const CEbene& vorne, const CEbene& oben,
                           CRefObjectArray<CHolzMultiPlane>& teile);
    // The ground-plan marks (code 31) of the transfer's ground-plan marker on the current piece.
    void HausGrundMarkierungen();
    // Where three model planes meet, in the machine frame; FALSE when they meet in no one point.
    BOOL DreiEbenenImHolz(CPunkt& punkt, const CEbene& a, const CEbene& b, const CEbene& c) const;

    // Log-wall joints (Blockbohlen.cpp): the log branch of the member-kind dispatch: the pockets of
    // joists at the log's wall and the joints its corners prescribe.
    void BlockbohlenVerbindungen();
    // The pocket records (code 43) of the active joists at the wall in the current log.
    void Deckenbalkentaschen(const CWand& wand);
    // The cross corner's record (code 42) at the corner point of the machine frame.
    void KreuzeckVerbindung(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt, double dStaerke);
    // A chamfer (code 4) where the log's pattern reaches beyond its own box in height; both boxes in
    // the machine frame.
    void EckAbgratung(const CPunkt& bohleMin, const CPunkt& bohleMax, const CPunkt& musterMin,
                      const CPunkt& musterMax);
    // The other wall's logs whose boxes overlap the piece's box (tolerance −0.01); their count.
    int BeruehrendeBohlen(const CWand& andereWand, UINT nArt, CRefObjectArray<CHolz>& bohlen,
                          const CHolzMultiPlane& teil) const;
    // The dovetail records of a corner dovetail, of a T dovetail at a right-angled and at an oblique
    // T-corner (a, b: the corners of the log pattern's box in the machine frame).
    void EckSchwalbe(const SBlockbohlenEcke& ecke);
    void TSchwalbe(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt, const CPunkt& a, const CPunkt& b);
    void TSchwalbeSchraeg(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt, const CPunkt& a,
                          const CPunkt& b);
    // The laps (code 45) of an oblique corner on top and bottom, then its seal grooves on the sides;
    // dWinkel the angle between the walls.
    void EckUeberblattung(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt, double dStaerke);
    void Dichtungsnuten(const SBlockbohlenEcke& ecke, const CPunkt& eckpunkt, double dStaerke,
                        double dWinkel);

    // A planing placed by hand: the record of its stretch (or of the whole member) and its sides.
    void HobelungUebernehmen(const CHobel_Bearbeitung& hobelung);
    // A joist at a wall: the end rebate (code 44) at the end it lies at, placed at the body's box
    // corner there, with the member's length, height and width and the joist's depth into the wall;
    // 1. A cut-off along a circle: the drilling record of its cylinder, which makes none for a drill
    // off the member; 1 in every case. The writers' passes know them by their second names.
    int DeckenbalkenUmwandeln(CDeckenbalken_an_Wand& bearbeitung);
    int KonvertiereDeckenbalkenAnWand(CDeckenbalken_an_Wand& bearbeitung)
    {
        return DeckenbalkenUmwandeln(bearbeitung);
    }
    int KreisAbschnittUmwandeln(CAbschneiden_an_Kreis& bearbeitung);
    int KonvertiereKreisschnitt(CAbschneiden_an_Kreis& bearbeitung)
    {
        return KreisAbschnittUmwandeln(bearbeitung);
    }
    // A groove or rebate: the longitudinal groove (code 41) on its face at the middle of its mouth,
    // with its width and depth and, for one between two points, its start and length measured
    // from the far end; 1, or 0 when it has cut no channel yet or the record cannot be made.
    int NutUmwandeln(CNuten_Falzen& bearbeitung);
    int KonvertiereNutFalz(CNuten_Falzen& bearbeitung) { return NutUmwandeln(bearbeitung); }

    // ---- Turning (HolzWenden.cpp) ----
    // Rewrites every record of the current member for the member turned by k quarter turns about
    // its axis and, with bUmkehren, end for end; a record whose code has no rule is left out for a
    // turned member and logged. After an odd k width and height exchange and HolzWerteSpeichern
    // answers; else k.
    int HolzWenden(int k, BOOL bUmkehren);
    // The rules the records' turning shares. A position: (y, z) turned by k quarter turns about the
    // axis, then with bUmkehren x measured from the other end.
    CPunkt WendePosition(const CPunkt& p, int k, BOOL bUmkehren) const;
    // One side field of 1 to 4 moved on by k; with bUmkehren the record's position mirrored in the
    // height it has after the turn, and top and bottom exchanged.
    void WendeSeite(CMaschinenBearbeitung& satz, int& nSeite, int k, BOOL bUmkehren) const;
    // With bUmkehren the record's side as an end: 5 becomes 6, any other 5.
    static void WendeEnde(CMaschinenBearbeitung& satz, BOOL bUmkehren);
    // The two angles of a cut plane (code 1 and the grooves) for the member turned.
    static void WendeWinkel(CMaschinenBearbeitung& satz, int k, BOOL bUmkehren);
    // A side 1 to 4 moved on by n.
    static int NaechsteSeite(int nSeite, int n);

    // ---- The member frame (HolzRahmen.cpp) ----
    CPunkt InHolzSystem(const CPunkt& p) const;
    // The side 1 to 4 a direction of the member frame points at, its outward normal and
    // normal × (1, 0, 0).
    static int SeiteVonRichtung(const CPunkt& v, CPunkt& normale, CPunkt& quer);
    static int SeiteVonSumme(const CPunkt& a, const CPunkt& b, CPunkt& normale, CPunkt& quer);
    // The same for a direction in model coordinates, the vectors given back in model coordinates.
    int SeiteVonModellRichtung(const CPunkt& v, CPunkt& normale, CPunkt& quer) const;
    // The plane of a long side in the member frame (a side outside 1 to 4 taken cyclically) and in
    // model coordinates.
    CEbene SeitenEbene(int nSeite) const;
    CEbene SeitenEbeneImModell(int nSeite) const;
    // The planes of the side a direction points at and of the next side; answers the side.
    int BezugsSeiten(const CPunkt& v, CEbene& ebene1, CEbene& ebene2) const;
    // The angle between a and c, negated when c·b < 0.
    static Winkel VorzeichenWinkel(const CPunkt& a, const CPunkt& b, const CPunkt& c);
    // Makes the member current: its frame, body and measures.
    void SetzeAktuellesHolz(CHolz* pHolz);
    // The member frame given outright (for a member whose frame is known).
    void SetzeHolzRahmen(const CAffineAbbildung& rahmen, double dLaenge, double dBreite, double dHoehe);

    // ---- The analysis of the current member (cnc/analysis/) ----
    // The member pass's analysis: the bevels, then the cut groups of both passes through the
    // recogniser chain and the rest groups broken up; what is left is logged
    // (ErkennerKette.cpp).
    void AnalysiereHolz();

    // Cut groups (SchnittGruppen.cpp). Appends the groups of the current body: in the first pass
    // of the upright-board groove faces (kind 21), in the second of every other recess face but
    // those of kinds 9, 22, 23, 31 and 32; the list's new count.
    int SammleSchnitte(CESchnittListe& schnitte, BOOL bErsterDurchlauf);
    // The groups of the current body part seen from the reference face (BezugsGruppen.cpp): for
    // each edge, inside the raw beam, of a region of the face that faces in front of it hide, a
    // group with a body of its own, the strip dTiefe wide along the edge towards richtung with its
    // two walls. False when the regions cannot be made.
    BOOL SchnittGruppen(CESchnittListe& gruppen, const CHolzFlaeche& bezug, const CPunkt& richtung,
                        double dTiefe) const;
    // Moves every face of the pool that adjoins the group into it; whether one moved.
    BOOL ErweitereSchnitt(CESchnittArr* pGruppe, CESchnittArr* pVorrat);
    // Whether the face's plane has corners of the current body strictly on both sides: a recess
    // face, not one that bounds the body from outside.
    BOOL SchneidetKoerper(const CHolzFlaeche* pFlaeche) const;
    // Group tests that other recognisers call too. Two faces each of kind 12 or 13; two
    // perpendicular faces of which exactly one is parallel to the member's second or third axis;
    // the largest distance of the face's corners (member frame) from the plane (member frame).
    static BOOL IstTraufschalungsPaar(const CESchnittArr& gruppe);
    BOOL IstEineSeitenflaeche(const CESchnittArr& gruppe) const;
    double GroessterEckenAbstand(const CEbene& ebene, const CHolzFlaeche* pFlaeche) const;

    // The recogniser chain (ErkennerKette.cpp). Runs every group of the list, from the last to the
    // first, through the chain and removes those handled.
    void ErkenneSchnitte(CESchnittListe& schnitte, BOOL bErsterDurchlauf);
    // Breaks each group left into pieces for a second try; shrinks or removes it by what was made.
    void ZerlegeRestSchnitte(CESchnittListe& schnitte);
    // The chain's first step, KopfschnittAusFlaeche (Kopfschnitte.cpp).
    BOOL EinzelSchnittErkennen(CESchnittArr& gruppe);

    // What the recognisers share (AnalyseHilfen.cpp). Whether no corner of the working body lies
    // more than 5·eps on the plane's positive side; a model direction in the member frame; the
    // face's corners (the start of each edge) in the member frame, their count; a model plane in
    // the member frame; an edge of a whose other face is b; the lowest and the highest of the
    // points by z, both with x 0; whether the program runs with the analysis's test switch.
    BOOL IstRandEbene(const CEbene& ebene) const;
    CPunkt RichtungImHolzSystem(CPunkt richtung) const;
    int EckenImHolzSystem(std::vector<CPunkt>& ecken, const CHolzFlaeche& flaeche) const;
    void EbeneImHolzSystem(CEbene& out, const CEbene& ebene) const;
    static CObjKante* GemeinsameKante(const CHolzFlaeche& a, const CHolzFlaeche& b);
    static void TiefsterHoechsterPunkt(CPunkt& tief, CPunkt& hoch, const std::vector<CPunkt>& punkte);
    static BOOL IstTestModus();
    // The largest signed distance of the current body's corners from a plane of the member frame,
    // measured where the body lies, in model coordinates; throws the null-pointer text without a
    // member frame or body.
    double KoerperTiefe(const CEbene& ebeneImHolz) const;

    // Bevels along the member (Abgratung.cpp). The outer faces along the member that are oblique
    // become bevel records, a pair sharing an edge one record. The builders' last arguments place
    // the bevel at an end: with bPlatzieren the end code goes into the record and x replaces the
    // position's x.
    void ErkenneAbgratungen();
    BOOL SammleAbgratFlaechen(std::vector<CHolzFlaeche*>& flaechen) const;
    void AbgratungEineFlaeche(CHolzFlaeche* pFlaeche, BOOL bPlatzieren, int nEndCode, double dX,
                              BOOL bVertauscht);
    void AbgratungZweiFlaechen(CHolzFlaeche* pA, CHolzFlaeche* pB, BOOL bPlatzieren, int nEndCode, double dX);
    // Step 15 of the chain: two recess faces meeting in a free edge along the member.
    BOOL ErkenneFirstAbgratung(CESchnittArr* pGruppe, BOOL bPlatzieren, int nEndCode, double dX);
    // An eaves-boarding group whose first two faces are of kind 12, placed at the end its other
    // faces give.
    BOOL ErkenneTraufschalungsKerve(CESchnittArr* pGruppe);

    // Notches (KervenErkennung.cpp): two perpendicular faces cut into one long side; two faces of
    // two notches side by side.
    BOOL ErkenneKerve(CESchnittArr* pGruppe);
    BOOL ErkenneDoppelKerve(CESchnittArr* pGruppe);
    // The corner notch of three perpendicular faces and the eaves-boarding face (EckKerve.cpp).
    int ErkenneEckKerve(CESchnittArr* pGruppe);
    int ErkenneTraufschalungsFlaeche(CESchnittArr* pGruppe);
    // The notch record (code 5, 7 or 9) of two faces with the unit normals n0 and n1 (member frame)
    // whose root runs from a to e, appended; FALSE, and nothing appended, when they are no notch the
    // machine takes (KervenErkennung.cpp).
    BOOL KerveAusWurzel(const CPunkt& n0, const CPunkt& n1, CPunkt a, CPunkt e);
    // Whether the group is a corner recess of three mutually perpendicular faces at a long side
    // whose corner is open; its meeting point and common edges into ecke and kanten (EckKerve.cpp).
    BOOL IstEckKerve(CESchnittArr& gruppe, CPunkt& ecke, CObjKanteArray& kanten);
    // The notch conversion of a three-face corner (EckKerve.cpp): the notch record (code 6 or 8 on
    // the bottom) of the corner measured against the member's reference edge; TRUE when it was
    // appended. No record for a corner whose seat selection fails, on a member without a reference
    // edge or whose seat angle is a multiple of 90 degrees: the group goes on to the later
    // recognisers.
    BOOL EckKerve(CESchnittArr& gruppe, const CPunkt& ecke);
    // The seat selection of a corner group: the index of the seat face (the one lying most across
    // the member's height), of the second face (of the others the one standing most across its
    // length; negative when none) and the seat's three directions in model coordinates: the second
    // face's normal reversed, square to the seat's; the seat's normal × that; the seat's normal.
    // Whether both faces were found.
    BOOL WaehleKervenflaechen(const CESchnittArr& gruppe, int& nSitz, int& nZweite, CPunkt& p1, CPunkt& p2,
                              CPunkt& p3) const;
    // The index of the corner group's face that lies square to a member side, or −1; the
    // notch side, the found face's normal reversed, the direction from the corner along that face's
    // first corner edge and their cross product.
    int EckKerveSeite(const CESchnittArr& gruppe, int& nSeite, const CPunkt& ecke,
                      const CObjKanteArray& kanten, CPunkt& flaechenRichtung, CPunkt& kantenRichtung,
                      CPunkt& querRichtung) const;
    // The lap record (code 18, or 20 with bFlag) of a recess given by its end, floor and second
    // wall plane in the member frame; 1 (AnalyseHilfen.cpp).
    int BlattAusDreiEbenen(const CEbene& ende, const CEbene& boden, const CEbene& wand, BOOL bFlag);
    // Of the two edges the one whose middle lies nearer the plane's negative side: a when b's middle
    // lies farther on its positive side, else b; pFlaeche becomes the face on the other side of the
    // answered edge from the face it named.
    CObjKante* NaehereKante(const CEbene& ebene, CObjKante& a, CObjKante& b, CHolzFlaeche*& pFlaeche) const;
    // The current member's drillings of kinds 3 and 4 whose start lies strictly between the two x
    // of the member frame: their count is added, the diameter is the last one's.
    void ZaehleBohrungenImBereich(double dVon, double dBis, int& nAnzahl, double& dDurchmesser) const;

    // ---- The notch analyses of a member piece ----
    // They find the members the piece rests on or that cross it and turn each contact into a notch,
    // lap or replacement-notch record; contacts no record describes go to m_Verschneidungshoelzer,
    // whose members VerschneideMitHoelzern turns into further cut groups. Both analyses end at the
    // first exception, keeping the records made; they answer 0 then (the pass reads no answer).
    //
    // The rafter analysis (SparrenKerven.cpp): the horizontal bearing members below the piece's
    // reference edge, each notch measured against that edge; 0 without a reference edge.
    int SparrenKervenAnalyse(CESchnittListe& gruppen);
    // The general analysis (PartnerKerven.cpp): every overlapping member handed to KervenZuHolz
    // with the pitch of the member's carrier plane.
    int KervenAnalyse(CESchnittListe& gruppen);
    // The notch (code 5 or 9) or lap (code 16) the partner carries the piece with, a valley board's
    // from KehlbohlenKerven; whether a record was made (or the partner counts as handled).
    BOOL KervenZuHolz(CHolz& partner, double dTraegerNeigung);
    // The contacts left over intersected with the piece (Verschneidung.cpp): its body is replaced
    // by the result and each partner's contact faces join the groups. A partner with body pieces
    // stands by its first one, and its pieces are emptied afterwards.
    void VerschneideMitHoelzern(CESchnittListe& gruppen);
    // The notches from lap machinings (BlattKerven.cpp), on the K1 and P10 families only: every
    // bearing member lapped with another member at the piece (CHolz::GetVerbindungsPartner) has
    // the pair's notches made from the lap, when they are, both leave the bearing members and the
    // intersection, and the walk starts again from the first.
    void KervenAusBearbeitungen(CRefObjectArray<CHolz>& traeger);
    // The pair's two notches when the lap's joint corner lies within the piece's width; true when
    // both were made. Otherwise a copy of one member's body with that corner cut off is added to
    // its body pieces, for the intersection, and the pair leaves the bearing members; false.
    bool KervenAusVerbindung(CHolz* pHolz, CHolz* pPartner, CBaseBearbeitung* pBlatt,
                             CRefObjectArray<CHolz>& traeger, CRefObjectArray<CHolz>& verschneiden);
    // One notch record (code 6 or 8) for the member from the lap: its seat straight below the
    // joint corner on the piece's underside, its angle the member's direction towards its lap end
    // against the piece's in plan; true when it was appended. A corner whose vertical misses the
    // underside makes no record, and the error file says so.
    bool KerveAusBearbeitung(CHolz* pHolz, CBaseBearbeitung* pBlatt);
    // The trimmed copies the intersection has not taken leave their members' pieces.
    void VerwerfeEckkopien();
    // The notch of a valley board on the partner (KehlbohlenKerven.cpp): on its back face when the
    // board's side opposite the valley line is flush with the side plane there, else on its front
    // face, or the replacement notch; whether the partner counts as handled (also when its seat is
    // refused without a record). The board's long edge opposite the side face whose normal its Y
    // axis runs along, turned with the direction; FALSE when there is none.
    BOOL KehlbohlenKerven(CHolz& partner);
    BOOL FindeGegenkante(CKante& kante, const CPunkt& richtung) const;
    // Two heart notches (code 8) at one seat get the smaller depth.
    void FasseHerzkervenZusammen();
    // The replacement notches (ErsatzKerven.cpp) of machines that cut no oblique seat: a plain notch
    // (code 5) the machine can cut, a marker where the seat line meets the face and a line in the
    // error file. The bottom one of the two points where the seat line leaves the member (member
    // frame); the back and front ones of two world points, the record's end given. A line that
    // cannot be clipped to the member makes nothing.
    void ErsatzkerveUnten(const CPunkt& a, const CPunkt& b, double dWinkel);
    void ErsatzkerveHinten(const CPunkt& a, const CPunkt& b, double dWinkel, int nEnde);
    void ErsatzkerveVorne(const CPunkt& a, const CPunkt& b, double dWinkel, int nEnde);
    // The bottom one of a line of the member frame, clipped to the two side planes.
    void ErsatzkerveUntenAnKante(const CPunkt& a, const CPunkt& b, double dWinkel);
    // The bottom one where a bearing edge ends at p (world) inside the piece; enden and schnitte are
    // the world end points and side-plane points (member frame) of every bearing member.
    void ErsatzkerveUntenMehrfach(const CPunkt& p, const std::vector<CPunkt>& enden,
                                  const std::vector<CPunkt>& schnitte, double dWinkel, CHolz& partner);

    // The current member's reference edge with the planes through its start: the underside, its
    // normal out of the bottom, and the side square to the member's Y; false without the edge.
    bool BezugsEbenen(CKante& bezug, CEbene& unterseite, CEbene& seite) const;
    // A lap's joint corner farthest along the current member's Z; false when it has none.
    bool VerbindungsEcke(const CBaseBearbeitung& blatt, CPunkt& ecke) const;
    // Whether the point lies within the piece's extent across the side plane, bounds included.
    bool LiegtImStueck(const CEbene& seite, const CPunkt& p) const;
    // What the rafter analysis works with, its sorting of the project's members into bearing
    // members and those for the intersection, and the notch records of one bearing member: of an
    // edge ending inside the piece, of one crossing it; the Schmidler machines' seat points.
    struct SSparrenKerven;
    void SortiereSparrenTraeger(SSparrenKerven& k);
    void SparrenKerveAnlegen(const SSparrenKerven& k, CHolz& traeger);
    void EndendeSparrenKerve(const SSparrenKerven& k, CHolz& traeger, const CKante& kante,
                             const CPunkt& durchstoss);
    void KreuzendeSparrenKerve(const SSparrenKerven& k, CHolz& traeger, const CKante& kante,
                               const std::vector<CPunkt>& punkte);
    void SchmidlerSitz(CMaschinenKerve& kerve, CPunkt a, CPunkt b, const SSparrenKerven& k,
                       double alpha) const;
    // The replacement notch on the bottom (3) or a side face (2, 4) at the end given, its marker and
    // its error-file line; the back and front ones' common steps.
    void ErsatzkerveAnlegen(int nFlaeche, int nEnde, const CPunkt& punkt, double dTiefe, double dWinkel,
                            const CPunkt& marke, UINT nMeldung);
    static std::unique_ptr<CMaschinenBearbeitung> ErsatzMarker(int nSeite, const CPunkt& punkt);
    void ErsatzkerveSeitlich(const CPunkt& a, const CPunkt& b, double dWinkel, int nEnde, BOOL bHinten);
    // KervenZuHolz's records: the notch of a square partner, the lap of a tilted one, the notch of
    // a skewed one (PartnerKerven.cpp).
    struct SPartnerKerve;
    BOOL KerveAnlegen(const SPartnerKerve& p, double dWinkel1);
    BOOL BlattAnlegen(const SPartnerKerve& p);
    BOOL SchraegeKerveAnlegen(const SPartnerKerve& p, double dTraegerNeigung, const CTraegerFlaeche& traeger);

    // ---- Laps on a side face and along a cross edge (SeitenBlatt.cpp) ----
    // Two perpendicular faces of which one lies along a long side and the other crosses the member:
    // a lap record (code 11, or 12 for an eaves-boarding pair) at the end the cross face looks to;
    // 1 when made, else 0.
    int ErkenneSeitenBlatt(CESchnittArr* pGruppe);
    // Two faces meeting in one free right-angle edge across the member: the answer of
    // LaengsBlattBestimmen for that edge, else 0.
    int ErkenneLaengsBlatt(CESchnittArr* pGruppe);
    // The lap inclined along the member at a cross edge whose two faces open to the same end: the
    // end code (5 or 6) after LaengsBlattAnlegen made its record; 0 when the faces open to different
    // ends or the P10 family does not make the lap at that end.
    int LaengsBlattBestimmen(CObjKante& kante);
    // The record of that lap (code 11) at the edge's midpoint p with the longitudinal direction d1
    // into the material (member frame), its depth to the far side of the body plus 0.01; 1. Throws
    // the null-pointer text without a member frame.
    int LaengsBlattAnlegen(CObjKante& kante, int nEnde, int nBlattSeite, const CPunkt& p, const CPunkt& d1,
                           const CPunkt& d2);

    // ---- End laps and grooves (StossBlattNut.cpp) ----
    // The end laps the butt joints leave: three faces of kind 15 (code 15), two of kind 16 (code 14),
    // with the lap drillings in the lap's stretch.
    BOOL ErkenneStossBlatt3(CESchnittArr* pGruppe);
    BOOL ErkenneStossBlatt2(CESchnittArr* pGruppe);
    // A groove-shaped group (its floor at position 0): ErkenneBlattAusEbenen of its three planes.
    BOOL ErkenneNut(CESchnittArr* pGruppe, BOOL bNurStellbrettNut);
    // The groove or lap across the member of a floor between two walls (model planes): code 19 for
    // an upright-board groove, else 16; walls along the long sides go to BlattAusDreiEbenen. A
    // bounding plane the member's origin lies behind narrows a groove across side 1 or 3.
    BOOL ErkenneBlattAusEbenen(const CEbene& boden, const CEbene& wand1, const CEbene& wand2,
                               BOOL bNurStellbrettNut, BOOL bKeinEinfacherDreier, const CEbene* pBegrenzung);

    // ---- Inclined end laps (StirnBlatt.cpp) ----
    // A group of two to five faces at a long side whose lap edge runs over the member end: a
    // diagonally inclined lap (code 48); 1 when made, else 0.
    int ErkenneDiagonalBlatt(CESchnittArr* pGruppe);
    // The lap of the lap edge e, with the second edge s (or null) whose shared corner gives its depth.
    int DiagonalBlattBestimmen(CObjKante& kante, CObjKante* pZweite);
    // Its record at p (member frame) with the directions d1 (along the member) and d2 into the two
    // faces and the corner c (member frame, or null); 1. Throws the null-pointer text without a
    // member frame.
    int DiagonalBlattAnlegen(CObjKante& kante, int nEnde, int nBlattSeite, const CPunkt& p, const CPunkt& d1,
                             const CPunkt& d2, const CPunkt* pEcke);
    // Two perpendicular faces meeting in a free edge across the member: a lap inclined across it
    // (code 49), for the K1 family at either end, for the P10 family only at the far end; 1 or 0.
    int ErkenneQuerGeneigtesBlatt(CESchnittArr* pGruppe);
    // Its record, with the lap's depths where the edge's line meets the two sides beside the lap
    // face; 1. Throws the null-pointer text without a member frame.
    int QuerGeneigtesBlattAnlegen(CObjKante& kante, int nEnde, int nBlattSeite, const CPunkt& p,
                                  const CPunkt& a, const CPunkt& b);
    // The plane of a side 1 to 6 of the member's box in the member frame, its normal outward.
    CEbene HolzSeitenEbene(int nSeite) const;

    // ---- Valley cut and hip grinding notch (KehlGrat.cpp) ----
    // Two faces meeting in a valley line across the member end (K1 family only): a valley-cut
    // record (code 2), mode 1 for a line steeper than wide, else 2.
    BOOL ErkenneKehlSchnitt(CESchnittArr* pGruppe);
    // A groove-shaped group whose floor, square to the side after its reference side, is ground
    // along a hip: a hip grinding notch record (code 7); FALSE, and no record, when the walls do not
    // face each other, the floor tilts sideways or the planes of its measures do not meet.
    BOOL ErkenneGratschleifkerve(CESchnittArr* pGruppe);

    // ---- Saw cuts along an edge (SaegeNut.cpp) ----
    // A face no recogniser names is sawn along one of its edges: a row of saw grooves, one at each
    // point the edge is divided at, with a groove at each end of the row that the blade makes from
    // the end plane inwards. Only writers that give the groove's values (BerechneSaegeNut) get grooves.
    //
    // The row along the edge on the face, or the writer's own record of it; whether a groove of an
    // end of the row (or the writer's record) was made.
    BOOL SaegeSchnittAnKante(CObjKante* pKante, CHolzFlaeche* pFlaeche);
    // The working geometry for the edge and the face; FALSE when its corners do not exist (the face
    // runs along a side).
    BOOL SaegeNutVorbereiten(CObjKante& kante, CHolzFlaeche& flaeche);
    // The points start + i·a·(end − start)/|end − start| for i = 0 … n − 1, a = |end − start|/(n − 1),
    // n = ⌊|end − start|/step⌋ + 2 (2 when that count does not fit 32 bits); the first and the last
    // exactly the ends.
    static std::vector<CPunkt> PunkteAufKante(const CPunkt& anfang, const CPunkt& ende, double dSchritt);
    // The blade placed for the groove at the point; FALSE when the blade cannot reach the cut line
    // there (its centre lies farther from it than the radius) or the planes do not meet.
    BOOL SaegeblattLage(const CPunkt& punkt);
    // The groove at a point of the row, the groove at the end of the row at the end plane; null when
    // the blade cannot be placed, the depth the writer gives is not positive or the writer refuses it.
    // The depth is held to 0.001 … 0.26.
    std::unique_ptr<CMaschinenSaegeNut> SaegeNutErzeugen(const CPunkt& punkt);
    std::unique_ptr<CMaschinenSaegeNut> SaegeNutAmEnde(const CEbene& endEbene);
    // The groove the writer computes at the blade placed in the saw-cut state: count preset 1,
    // flag, depth and angle 0; the depth held; null when it is not positive or the writer refuses it.
    std::unique_ptr<CMaschinenSaegeNut> BerechneteSaegeNut();
    // Both faces of a group with exactly one common edge sawn along it; whether a groove was made,
    // FALSE for any other group.
    BOOL TestSaegeSchnitte(CESchnittArr* pGruppe);
    // What the writers measure a groove by: the blade's radius. How deep a point lies below a side: its
    // distance from the side's plane, negated (positive inside the member). The blade's tilt against a side:
    // π/2 less the angle between the cut plane's normal and the side's, 0 for a cut square to it. Where the
    // cut plane meets the planes of two sides (FALSE when they do not meet in a point). The sense s of a
    // groove along the direction in the cut plane at side F: (X(F + 1, F + 2) − X(F, F + 1)) · (direction ×
    // n(F + 2)), 0 when those points do not exist.
    static constexpr double kSaegeBlattRadius = 0.3675;
    double SaegeTiefe(const CPunkt& p, int nSeite) const { return -SeitenEbene(nSeite).Abstand(p); }
    static double SaegeNeigung(const CPunkt& schnittNormale, const CPunkt& seitenNormale);
    BOOL SaegeEcke(CPunkt& out, const CEbene& schnittEbene, int nSeite1, int nSeite2) const;
    double SaegeSinn(const CEbene& schnittEbene, int nSeite, const CPunkt& richtung) const;
    // The orientation of a groove's tilt and its two points along the cut line of the saw-cut
    // state: the points exchanged when the sense of the cut line and the tilt differ in sign, then
    // a negative tilt made positive with the points exchanged once more.
    void OrientiereSaegeNut(double& dWinkel, CPunkt& p1, CPunkt& p2) const;

    // ---- Five-axis cuts (cnc/writers/FuenfAchsSchreiber.cpp) ----
    // The free five-axis cut (code 52) of the fold between the faces a and b at the edge: the cut
    // direction along the edge, its turn in the plane of the reference side of a's normal and its
    // tilt against it, the angle of the face, the depth (how far each face reaches behind the
    // other's plane) and the edge's ends; null when the planes do not meet. The same with the
    // common face of a floor between two walls as a and the wall cut as b.
    std::unique_ptr<CMaschinenFuenfAchser> FuenfAchsSchnittKante(CObjKante& kante, CHolzFlaeche& a,
                                                                 CHolzFlaeche& b) const;
    std::unique_ptr<CMaschinenFuenfAchser> FuenfAchsSchnittFlaeche(CObjKante& kante, CHolzFlaeche& flaeche,
                                                                   CHolzFlaeche& zweite) const;

    // ---- The longitudinal rebate (LaengsFalz.cpp) ----
    // Two faces meeting in one free right-angle edge along the member: a rebate record (code 51) on
    // the side they face.
    BOOL ErkenneLaengsFalz(CESchnittArr* pGruppe);
    // Of the sides whose normal does not face away from the sum of the two face normals the one
    // whose plane lies nearest r, and the neighbour it shares the rebate with: B − 1 when the sum
    // faces it too, else B + 1; their planes. The side B, 0 when no side is near.
    int FalzSeite(const CPunkt& normalenSumme, const CPunkt& r, CEbene& seitenEbene,
                  CEbene& nachbarEbene) const;

    // ---- The error file and the conversion file (FehlerDatei.cpp) ----
    // One message about the current member; with bAnzeigen the file is shown at the end of the run.
    void SchreibeFehler(const CString& text, BOOL bAnzeigen);
    // The message of the language library's text nTextId.
    void SchreibeFehler(UINT nTextId, BOOL bAnzeigen);
    // The message of text nTextId about a machine record of kind nArt (its "%i"), shown at the end.
    void MeldeBearbeitung(UINT nTextId, int nArt);
    // The closing form of a run that reported nothing: the header, then "No errors" without a line
    // end; the file is closed.
    void SchreibeFehlerAbschluss();
    void SchliesseFehlerDatei();
    void SchliesseKonvertDatei();
    // One line of the conversion file, made on first use in the user's cache folder; FALSE when it
    // could not be made or written, with the cause in GetKonvertFehler.
    BOOL SchreibeKonvertZeile(const CString& zeile);
    // The conversion file's name, also before it is made; why its last write failed.
    CString GetKonvertDateiName() const;
    const CString& GetKonvertFehler() const { return m_strKonvertFehler; }
    // Removes the conversion file, also after a failure; its name is made anew with the next line.
    void EntferneKonvertDatei();
    // The number of messages written to the error file in this run.
    int GetFehlerAnzahl() const { return m_nFehlerZeilen; }

    // ---- The machine file (MaschinenDatei.cpp) ----
    // The writers put their lines into the conversion file and, at the finish, put it in its place
    // as the machine file; the machine may read the data folder at any time, so the file appears
    // there whole or not at all.
    //
    // Lines into the conversion file (a piece's lines at once); FALSE once a write failed: the first
    // failure is kept, ends the writing and is told by MeldeSchreibFehler.
    BOOL SchreibeZeile(const CString& zeile);
    // TRUE when every line was written; else the failure is told and the answer is FALSE.
    BOOL MeldeSchreibFehler();
    // The conversion file put in its place as strZiel in one step (also from another file system),
    // the conversion file removed and "No errors" written into a report the run did not make;
    // FALSE, told, when a line could not be written or the file not put in its place.
    BOOL LegeMaschinendateiAb(const CString& strZiel);
    // The conversion file's text; FALSE, told, when it cannot be read.
    BOOL LiesKonvertDatei(std::string& text);
    // The text put at strZiel in one step; FALSE, told, when it cannot be.
    BOOL LegeTextAb(const CString& strZiel, std::string_view text);
    // The maker's program of that name from the interface folder with the machine file as its one
    // argument (none when empty), not waited for; no shell. A program that cannot be started is told.
    void StarteMaschinenprogramm(const CString& strProgramm, const CString& strDatei);

    // ---- What the run's parts read ----
    // A writer's piece record (TMaschinenStueck) of the current member's body part: count 1, the
    // extents of the transfer state.
    template <class TStueck> TStueck NeuesStueck() const
    {
        TStueck stueck;
        stueck.m_pHolz = static_cast<CHolz*>(m_pAktuellesHolz);
        stueck.m_nTeil = m_nKoerperIndex;
        stueck.m_nTeile = m_nKoerperAnzahl;
        stueck.m_dBreite = m_dBreite;
        stueck.m_dHoehe = m_dHoehe;
        stueck.m_dLaenge = m_dLaenge;
        return stueck;
    }
    int GetFamilie() const { return m_nFamilie; }
    CHolz* GetAktuellesHolz() const { return m_pAktuellesHolz; }
    const CAffineAbbildung* GetHolzRahmen() const { return m_pHolzRahmen; }
    double GetBreite() const { return m_dBreite; }
    double GetHoehe() const { return m_dHoehe; }
    double GetLaenge() const { return m_dLaenge; }
    // The current member's record list; null without a current member or outside a run.
    CMaschinenSaetze* GetMaschinenListe() const;

    // ---- Fields, in their order ----
    CRefObjectArray<CHolz> m_Hoelzer;
    CRefObjectArray<CHolz> m_ZweiteHoelzer;
    CRefObjectArray<CHolz> m_DritteHoelzer;
    CRefPointer<CAffineAbbildung> m_pHolzRahmen;
    CRefPointer<CHobeln> m_pHobeln;
    std::unique_ptr<CHausGrundMarker> m_pHausGrundMarker;
    int m_nFamilie = kKeineFamilie;
    int m_bAnfangUmgewandelt = 0;
    int m_bEndeUmgewandelt = 0;
    int m_nUmwandlungsIndex = -1;
    SaegeKontext m_SaegeNut;
    int m_nProgrammNummer = 0;
    int m_nSparrenPfettenMarkierung = 0;
    int m_nHausgrundMarkierung = 0;
    int m_nPositionHausgrundMarkierung = 0;
    int m_nUeberstandHobeln = 0;
    CString m_strDatenPfad;
    int m_bProgrammStarten = 0;
    CString m_strProgrammPfad;
    CString m_strHobelSeiten;
    double m_dKleinsteHolzlaenge = 0.0;
    int m_bAlleUebergeben = 0;
    int m_bZusammenfassen = 1;
    int m_nHolzNummer = 0;
    // The member pass: the index of the current body piece from 1; the failure of the last pass.
    int m_nKoerperIndex = 0;
    // How many separate pieces the current member's body has.
    int m_nKoerperAnzahl = 0;
    CString m_strDurchlaufFehler;
    int m_bNummerierungslauf = 0;
    int m_bZangenunterkanteMarkieren = 0;
    int m_bVerdeckteKerven = 0;
    int m_bPfettenbreiteBeiKerven = 0;
    int m_bMarkierungMitText = 0;
    // Whether the machine cuts replacement notches in place of oblique seats (the notch option).
    int m_nKervenOption = 0;
    int m_nHoechsterLauf = 0;
    int m_bFehlerZeigen = 0;
    int m_bInkjet = 0;
    Int m_SchreiberVorhanden;
    Int m_Holzbeschriftung;
    Int m_BeschriftungAutomatisch;
    Double m_TextAbstand;
    Int m_PfettenanfangBeschriften;
    Int m_SchraegeMarkierungen;
    CString m_strTitel;
    CString m_strTempDatei;
    CString m_strAusgabeDatei;
    CString m_strFehlerDatei;
    int m_bHolzKopfMelden = 1;
    CPtr<CHolz> m_pAktuellesHolz;
    CPtr<CHolzMultiPlane> m_pAktuellerKoerper;
    CRefPointer<CHolzMultiPlane> m_pArbeitsKoerper;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    double m_dLaenge = 0.0;
    int m_bSparrenDrehen = 0;
    int m_bAnhaengen = 0;
    // The members the notch analyses leave to the intersection with the piece.
    CRefObjectArray<CHolz> m_Verschneidungshoelzer;
    // The trimmed body copies the lap notches gave members, each with its member: they stand for
    // the body in this piece's intersection only, and leave the members' pieces after it.
    std::vector<std::pair<CPtr<CHolz>, CRefPointer<CHolzMultiPlane>>> m_Eckkopien;
    // Where a marking's text stands ("Textplazierung"); −1 where the writer sets none.
    int m_nTextPlatzierung = -1;
    // While the member is turned, the writers' refusals are not reported: its conversion reports
    // each record once.
    bool m_bBeimWenden = false;

protected:
    // The keys that the K1, Burmek and Mafell sections share, taken from their settings.
    template <class E> void UebernehmeEinstellungen(const E& einstellung);

private:
    // The run after the wait cursor is shown.
    BOOL UebergebeHoelzer(CHolz* pHolz);
    // The member passes and the writer's records for one array of members; FALSE when the pass
    // failed (nothing is written then).
    BOOL DurchlaufUndSchreiben();
    // A member taken into the run: to the purlins held back or the members, each once, with a new
    // record list.
    void NimmHolz(CHolz& holz);
    // The member pass over the current member's body pieces.
    void StueckeDurchlaufen(CHolz& holz);
    // Opens the error file when it is not open; whether it is.
    BOOL OeffneFehlerDatei();

    std::unique_ptr<CStdioFile> m_pFehlerDatei;
    std::unique_ptr<CStdioFile> m_pKonvertDatei;
    CString m_strKonvertFehler;
    // The first line that could not be written, as the user is told.
    CString m_strSchreibFehler;
    // The file could not be made in this run: told once.
    bool m_bFehlerDateiGemeldet = false;
    // The error file was made in this run: opened again, it keeps what it holds.
    bool m_bFehlerDateiAngelegt = false;
    int m_nFehlerZeilen = 0;
};

// Exchanges p and q when q lies before p along the direction.
void OrdnePunkte(const CPunkt& richtung, CPunkt& p, CPunkt& q);
// The distance of p from the segment a–b: from its line when the foot lies between the ends, else
// from the nearer end.
double AbstandZurKante(const CPunkt& p, const CPunkt& a, const CPunkt& b);
// The blade's centre along the direction from start: the first s (in steps of 0.01 from −0.01 on,
// then halved to 0.0001) at which the point start + s·richtung lies the radius from the segment
// a–b, into ergebnis; start itself when the point lies beyond the radius at s = −0.01 already or
// would have to move more than 1.4 radii. Answers ergebnis.
CPunkt* SucheSaegePosition(CPunkt* ergebnis, const CPunkt& start, const CPunkt& richtung, const CPunkt& a,
                           const CPunkt& b, double dRadius);
// The probe direction of the edge into the face (CESchnittArr::ProbeRichtung) as a unit vector, in
// model coordinates.
CPunkt RichtungInDieFlaeche(const CObjKante& kante, const CFlaeche& flaeche);
// The signed tilt of the direction against the plane: atan2(n·v, √(1 − (n·v)²)) for v normalised.
double NeigungZurEbene(CPunkt v, const CEbene& ebene);
// The azimuth (0 to 2π) of p seen in the plane of a long side from outside: of (x, y) for the
// normal (0, 0, 1), (x, −y) for (0, 0, −1), (x, −z) for (0, 1, 0) and (x, z) for (0, −1, 0).
double AzimutInSeite(const CPunkt& p, const CEbene& seite);
// The part of a perpendicular to b, normalised: both normalised, then a − (a·b) b normalised.
CPunkt SenkrechtAnteil(CPunkt a, CPunkt b);
