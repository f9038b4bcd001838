// CDachflaechenDialogTyp: the definition of one roof plane over a house side. It is a house side
// itself and carries the values the plane is built from (pitch, eaves height, overhang, the purlin
// under it, the timber above the purlin, the roof arris where it meets the plane below), its four
// points and outline, its links in the chain of following or sprocket planes of its main plane and
// the rafter, purlin, division and carrier plane that belong to it. Kind 0 is a house-side plane
// (the constructed plane derives from it), 2 a following plane above the main plane, 3 and 5 dormer
// planes, 4 a sprocket plane below the main plane's eaves, 0xFFFF the profile input's plane.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Punkt.h"
#include "model/carriers/BezugspunktQuelle.h"
#include "model/groundplan/Wand.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"
#include "values/Winkel.h"

#include <functional>
#include <span>
#include <vector>

class CDachKoerper;
class CDachflaechenKantenTyp;
class CEbene;
class CGraphObjArray;
class CZeichenBereich;
class CFlaeche;
class CFlaechenPosition;
class CKonstruktionsDachflaechenDialogTyp;
class CDachschichten;
class CPfette;
class CSparren;
class CTeilung;
class CTeilungsBasis;
class CTraegerFlaeche;
class IDachWerteQuelle;

class CDachflaechenDialogTyp : public CWand, public IBezugspunktQuelle
{
    DECLARE_SERIAL(CDachflaechenDialogTyp)
public:
    // The kinds of plane.
    static constexpr int kHausseite = 0;
    static constexpr int kFolgeflaeche = 2;
    static constexpr int kGaupenFlaeche = 3;
    static constexpr int kAufschiebling = 4;
    static constexpr int kGaupenFlaeche2 = 5;
    static constexpr int kProfilflaeche = 0xFFFF;

    CDachflaechenDialogTyp();
    // For a read (see CWand).
    explicit CDachflaechenDialogTyp(CForReading tag);
    // A definition copied from another for a ground plan: the side and every value, not the chain
    // links, points or the objects built from them.
    CDachflaechenDialogTyp(const CDachflaechenDialogTyp& quelle, CHausGrund* pHausGrund);

    // Version 6; versions 1 to 6 are read. Afterwards the outline always holds four points.
    void Serialize(CArchive& ar) override;

    // ----- Values
    // The base's number plus this class's 18 values.
    virtual int GetKlassenZahl() const { return 18; }
    void RegisterWerte() override;
    // The map of the registered values, made anew for each dialog.
    void CreateValueMap() override { RegisterWerte(); }
    // True when one of the sixteen numeric values changed (the name and the added pitch do not
    // count); marks the definition changed then.
    virtual BOOL IsGeaendert();
    // Takes over the values that differ from the other's, except the name and the added pitch;
    // marks the definition changed when any was taken over.
    virtual void UebernimmWerte(const CDachflaechenDialogTyp& andere);
    // The pitch in radians; setting it marks it computed.
    double GetNeigung() const { return m_Neigung.m_Value; }
    void SetNeigung(double dRadiant);
    // The wall plate's distance, marked computed.
    void SetPfettenAbstand(double dAbstand);
    // 0 here; the constructed plane answers its roof type.
    virtual int GetDachart() const { return 0; }
    BOOL IsDachflaechenGeaendert() const { return m_bGeaendert; }
    void SetDachflaechenGeaendert(BOOL bGeaendert) { m_bGeaendert = bGeaendert; }

    // ----- Kind and chain
    int GetArt() const { return m_nArt; }
    void SetArt(int nArt) { m_nArt = nArt; }
    // The 1-based place in the main plane's following or sprocket planes; 0 for a main plane.
    int GetIndex() const { return m_nIndex; }
    int& Index() { return m_nIndex; }
    CKonstruktionsDachflaechenDialogTyp* GetHauptflaeche() const;
    void SetHauptflaeche(CKonstruktionsDachflaechenDialogTyp* pHauptflaeche);
    CDachflaechenDialogTyp* GetVorgaenger() const { return m_pVorgaenger; }
    void SetVorgaenger(CDachflaechenDialogTyp* pVorgaenger) { m_pVorgaenger = pVorgaenger; }
    void SetVerbundFlags(WORD wBits) { m_wVerbund |= wBits; }
    WORD GetVerbundFlags() const { return m_wVerbund; }
    BOOL IsVerbund() const { return m_wVerbund != 0; }
    BOOL HatSparrenUndPfette() const;
    BOOL& EingabeFertig() { return m_bEingabeFertig; }
    virtual BOOL PruefeFlags() const { return m_bBestaetigt; }
    BOOL IstBestaetigt() const { return m_bBestaetigt; }
    // Confirmed by its dialog's OK.
    void SetBestaetigt(BOOL bBestaetigt) { m_bBestaetigt = bBestaetigt; }

    // ----- Delegation by kind
    // A following or sprocket plane has no side of its own and answers from its main plane; any
    // kind but a house-side or dormer plane answers 0, null and 0.
    double GetAbsolutenWinkel() override;
    CHausGrund* GetHausGrund() const override;
    int GetNummer() const override;
    // The identity kind the carrier planes of the definition take: a following plane's 2; the
    // construction and sprocket planes answer theirs; 0 otherwise.
    int GetKennungsTyp() const override;
    // The side's place in its ground plan, from the main plane when there is another one.
    int GetSeitenIndex() const;
    // The running number of the main plane in its storey: the sides of the earlier ground plans
    // plus its place; 0 without a ground plan.
    int GetLaufendeNummer() const;

    // ----- Names
    virtual CString GetLangname() const;
    virtual CString GetKurzname() const;

    // ----- Points the carrier plane is built from
    // The start of the side the plane stands on (the main plane's for following and sprocket
    // planes; the origin for other kinds): the side's stored start on a dormer and for a dormer
    // plane (kind 3), else its start as the ground plan lays it out. Except for kind 3 it is moved
    // vertically onto the carrier plane when there is one.
    void GetBezugspunkt(CPunkt& punkt) const override;
    // The point of the definition's plane vertically above the reference point; the reference
    // point itself when the plane is vertical.
    void GetLotpunkt(CPunkt& punkt) const;
    // The plane through the foot point, level along the side and up the slope at the pitch and
    // added angle.
    void GetEbene(CEbene& ebene) const;
    // The first point, the origin, the foot point and the plane's angle (pitch and added angle).
    void GetEbenenPunkte(CPunkt& erster, CPunkt& ursprung, CPunkt& fuss, double& dWinkel) const;
    // The three points and the top point: the stored one when valid, else 3.0 up the slope at the
    // pitch alone.
    void GetProfilPunkte(CPunkt& erster, CPunkt& ursprung, CPunkt& fuss, CPunkt& oben);
    const CObjPunkt& GetPunkt(int n) const;
    CObjPunkt& GetPunkt(int n);
    // The outline of the provisional carrier plane: from the foot point along the side and 3.0 up
    // the plane.
    virtual void ErzeugeUmriss();
    // Outline point 1 to 4.
    CObjPunkt* GetUmrissPunkt(int n) const { return m_Umriss.GetAt(n); }
    int GetUmrissAnzahl() const { return static_cast<int>(m_Umriss.GetSize()); }

    // Moves the definition of one outline edge to another and marks it part of a compound; throws
    // the null-pointer text when the first edge has none.
    static void UebertrageDefinition(CDachflaechenKantenTyp& von, CDachflaechenKantenTyp& nach);

    // ----- A following plane on the plane below it
    // The inputs reconciled, then the kink point (eaves-height difference along the slope below)
    // and the foot point (the overhang out from it), then the carrier plane brought up to date or
    // made with the patterns. Without a plane below, or over a level one, the points stay.
    virtual void AktualisiereKette();
    // The top point: the next following plane's kink point, or 3.0 up this plane.
    void BerechnePunkt4();
    // Input by roof arris (0): its height or measure, whichever the user entered, gives the other,
    // then the purlin point; by mansard purlin (1): its height or distance gives the other, then
    // the arris. 1 when nothing was entered, else the step's answer; 0 when a figure would not be
    // finite, the values kept.
    int GleicheEingabenAb();
    // The purlin point where the two surfaces, moved down by their timber above the purlin, cross;
    // 0 with the purlin height 0.0 when they are parallel.
    int BerechnePfettenpunkt();
    // The arris from the purlin point; 0 with the arris height 0.0 when the lines are parallel.
    int BerechneKnick();
    // The purlin distance from its height and back; nothing over a level plane below.
    void BerechnePfettenAbstand();
    void BerechnePfettenHoehe();
    // The timber above the purlin square to the plane below, once it has a value.
    void BerechneObholzVorprofil();

    // ----- The following plane's dialog (FolgeflaechenDialog.cpp)
    // Builds and opens the modeless dialog of a following plane.
    void ZeigeDialog();
    // With rafter and purlin: the chain and the carrier plane brought up to date and the purlin's
    // values taken into the definition; throws the null-pointer text when the purlin position is
    // missing.
    void LiesPfettenwerte();
    // The check of an entered input, by its item key: a following plane refuses (0) an arris
    // below the plane below's; 1 accepts.
    virtual int BerechneAbhaengige(UINT nItemKey);
    // A following plane's reactions to its dialog; other kinds answer as the dialog target.
    int OnUpdateDataItem(UINT nValueId, int nArgument) override;
    int EndData(UINT nCBID, void* uData) override;
    BOOL DOnRollBack(UINT nCBID, void* uData) override;
    void Refresh() override;
    // The name and eight value lines of a following plane.
    std::vector<CString> GetInfoZeilen();
    // A value with its unit as the information lines show it: an angle in degrees.
    static CString InfoWertText(const CBasisWert& wert);

    // ----- Roof macro and roof edit: new values, and moving the plane along its slope
    // Here the forms of a following plane. The source's values are taken over; when any changed,
    // this and the later following planes of the chain get their arris measure reset, their arris
    // height given and the input by arris, the edit ends and the ground plan's roof is to be
    // computed again. Whether anything changed.
    virtual int DachMakroAnwenden(const IDachWerteQuelle& quelle);
    // Moves the plane by dz keeping its slope: the arris height by −tan(pitch)·dz, the overhang by
    // dz and the arris's shift along the plane below. 1 when done; 0, nothing changed, for a
    // vertical plane, over a level plane below, or when the arris would leave its place in the chain.
    virtual int HoeheVerschieben(double dz);
    // Whether an arris at height v stays above the plane below's (the main plane's eaves and first
    // sprocket's arris for the first following plane) and below the next following plane's.
    virtual int IsHoeheZulaessig(double v);

    // ----- The section across the side, as the ground-plan input shows it
    // Appends the plane's line from its foot point to its top point (pen 17, layer 1; up to a
    // confirmed next following plane's first point), its purlin's cross-section with both diagonals
    // (pen 2, layer 6) when the purlin has a width and a strength, and, for the main plane's current
    // following plane, markers at the line's middle and ends. The area is not used. 1.
    virtual int GetSchnittKanten(const CZeichenBereich* pBereich, CGraphObjArray& kanten);

    // ----- Objects built from the definition
    // A new provisional carrier plane in the project store: the outline strip, the plane's point
    // above the reference point, change state 2 (superseded by the roof recomputation's plane).
    virtual void ErzeugeTraegerFlaeche();
    // With rafter and purlin patterns and the definition changed: a new provisional plane when an
    // outline point left the old one or the reference point moved, with the rafter division and
    // the purlin position moved onto it; then the plane below in the chain follows.
    void AktualisiereTraegerFlaeche();
    // The carrier plane, then the rafter pattern with its division over the side's length and the
    // purlin pattern with its position, those that are missing.
    void ErzeugeSparrenUndPfette();
    // The purlin position and the rafter division move onto a carrier plane the roof computation
    // made for the definition; each is made there, with its pattern, when the definition has none.
    // A purlin on a dormer's roof plane takes its placement anew on it.
    void BindeAnTraegerFlaeche(CTraegerFlaeche& flaeche);
    // The purlin position and the rafter division the definition holds move onto the carrier
    // plane; none is made. Whether it held a purlin position.
    BOOL BindeVorhandeneAn(CTraegerFlaeche& flaeche);
    // The purlin takes the definition's purlin values, tilted with the roof for a rafter roof and
    // upright otherwise; a rafter roof's rafter divisions are marked for the computation when the
    // purlin changed. With the purlin and the carrier plane missing 0; for a gable 4; 0 when
    // nothing changed; otherwise whether the purlin's height now matches.
    int ModifyPfette();
    // The purlin's values that differ from the definition's are taken into it, numbers only.
    void UebernimmPfettenwerte();
    CDachflaechenKantenTyp* GetKanten() const;
    CTraegerFlaeche* GetTraegerFlaeche() const;
    CSparren* GetSparren() const;
    CPfette* GetPfette() const;
    CTeilung* GetSparrenTeilung() const;
    CFlaechenPosition* GetPfettenPosition() const;
    // The rafter division with the rafter pattern, and the purlin position with the purlin
    // pattern, let go as they are deleted.
    void GibSparrenTeilungFrei();
    void GibPfettenPositionFrei();
    // The roof build-up; null until it is asked for.
    CDachschichten* GetDachschichten() const;
    CDachschichten& ErzeugeDachschichten();

    // ----- The layer planes of the roof build-up (DachflaechenSchichten.cpp)
    // The build-up (made when missing) gets its own layers anew: layer 0 and layer 1 of the
    // settings' thicknesses (layer 1 at least kMinSchicht1), each with its top plane (kind 14) and
    // its bottom plane (kind 15) from this definition's faces of the computation's roof bodies at
    // the layer's offsets; layer 1's top plane gets eaves strips (kind 16), layer 0's planes are
    // clipped to the storey's faces seen from above. Whatever else the build-up holds stays.
    static constexpr double kMinSchicht1 = 0.005;
    // The roof body at the offset under the roof planes (negative: below them) in the section mode
    // (0 plumb, 1 horizontal, 2 square to the plane), as the building computation keeps them;
    // empty when it cannot be had.
    using DachKoerperZuAbstand = std::function<CRefPointer<CDachKoerper>(double dAbstand, int nModus)>;
    void BerechneSchichtFlaechen(const DachKoerperZuAbstand& dachKoerper,
                                 const CRefObjectArray<CFlaeche>& geschossFlaechen);
    // The name of the build-up: its first build-up set's, else its own; empty without one.
    CString GetDachaufbauName() const;
    // Whether there is a build-up and one of its layers has a thickness.
    BOOL HatDachschichtenWert() const;

    // Input 40061, the plane's name.
    String m_Bezeichnung;
    // Input 40062: a following plane is entered by its roof arris (0) or its mansard purlin (1).
    Int m_EingabeArt;
    // 40006 "UE", 40004 "HUE", 40030 "N1".
    Double m_Ueberstand;
    Double m_Traufhoehe;
    Winkel m_Neigung;
    // 40035 "DTH" and 40036 "DT2": the timber above the purlin, square to this plane and to the
    // plane below.
    Double m_Obholz;
    Double m_ObholzVorprofil;
    // 40033 "PFB", 40034 "PFS", 40032 "H1", 40031 "G1": the purlin's width and height, the height
    // of its top edge and its distance from the wall plane.
    Double m_Pfettenbreite;
    Double m_Pfettenstaerke;
    Double m_PfetteHoehe;
    Double m_PfetteAbstand;
    // 40045 "TAF" and 40044 "GFF": height and horizontal measure of the roof arris; 40090 the
    // measure kept for the next plane of the chain; 40091 stored and copied only.
    Double m_KnickHoehe;
    Double m_KnickMass;
    Double m_KnickMassGesamt;
    Double m_Wert40091;
    // 40088 and 40089: the two chord inputs of a main plane.
    Double m_Sehne1;
    Double m_Sehne2;
    // 40240: an angle added to the pitch when the plane is built.
    Winkel m_Zusatzneigung;

protected:
    // Its side part of versions 0 to 4 is read by the definition, from the version word on.
    BOOL LiestAltenSeitenteilSelbst() const override { return TRUE; }
    // Runs a step of a roof-plane dialog's bookkeeping; a failure is shown with the step's place
    // under the caption "A Bad Cast Has Occured", and the dialog goes on.
    static void Abgefangen(const char* pszStelle, const std::function<void()>& schritt);
    // The stored items of versions 5 and 6, and those of versions 1 to 4.
    void SerializeVersion5Bis6(CArchive& ar, WORD wVersion);
    void LiesVersion1Bis4(CArchive& ar, WORD wVersion);
    // Item 1 of version 6: the roof build-up.
    void SerializeDachschichten(CArchive& ar);
    // Items 4 to 12 of the current form, which every version holds.
    void SerializeEingaben(CArchive& ar);
    // Items 14 to 16 of the current form: the chain links and the purlin and chord values.
    void SerializeKette(CArchive& ar);
    // Item 18: the objects built from the definition.
    void SerializeObjekte(CArchive& ar);
    // The outline from the foot point along the side's vector and then along the given rise.
    void SetzeUmriss(const CPunkt& fuss, const CPunkt& wand, const CPunkt& anstieg);
    // The unit vector of the azimuth and elevation, in radians.
    static CPunkt Richtung(double dAzimut, double dHoehe);
    // The rise of the provisional strip: 3.0 up the plane at its pitch and added angle.
    CPunkt GetStreifenAnstieg();
    // Where the plane below's surface, moved down square to it by the given timber, crosses the
    // line through (x2, y2) at this plane's pitch, in the section across the side.
    BOOL SchneideVorprofil(double dObholzUnten, double x2, double y2, double& xs, double& ys) const;
    // The plane's line from p to q, and the purlin's cross-section hanging from its top outer edge
    // c1: its width along b, its strength along s.
    void AddSchnittLinie(CGraphObjArray& kanten, const CPunkt& p, const CPunkt& q) const;
    void AddPfettenSchnitt(CGraphObjArray& kanten, const CPunkt& c1, const CPunkt& b, const CPunkt& s) const;
    // The purlin's upright cross-section on the wall plate of the main plane's side.
    void AddWandpfettenSchnitt(CGraphObjArray& kanten);
    // True, marking the definition changed, when one of the values changed.
    BOOL MerkeAenderung(std::span<const CBasisWert* const> werte);
    // Whether the carrier plane must be rebuilt for the current outline and the point lot.
    BOOL TraegerFlaecheVeraltet(const CPunkt& lot) const;
    // Appends origin points up to four and fills empty places with them.
    void ErgaenzeUmriss();
    // The plain rafter divisions on the definition's planes are to be distributed again.
    void MarkiereSparrenTeilungen();

    BOOL m_bGeaendert = FALSE;
    CRefPointer<CDachflaechenKantenTyp> m_pKanten;
    int m_nIndex = 0;
    WORD m_wVerbund = 0;
    CPtr<CKonstruktionsDachflaechenDialogTyp> m_pHauptflaeche;
    CObjPunkt m_Punkt1;
    CObjPunkt m_Punkt2;
    CObjPunkt m_Punkt3;
    CObjPunkt m_Punkt4;
    CPtr<CDachflaechenDialogTyp> m_pVorgaenger;
    BOOL m_bEingabeFertig = FALSE;
    CRefPointer<CSparren> m_pSparren;
    CRefPointer<CPfette> m_pPfette;
    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    CRefPointer<CTeilungsBasis> m_pSparrenTeilung;
    CRefPointer<CFlaechenPosition> m_pPfettenPosition;
    CRefObjectArray<CObjPunkt> m_Umriss{1};
    int m_nArt = kHausseite;
    BOOL m_bBestaetigt = FALSE;
    BOOL m_bPunkt4Gueltig = FALSE;
    // The roof layer build-up; a file may hold it as the plain layer set it was once typed by.
    CRefPointer<CDachschichten> m_pDachschichten;

private:
    // The following plane's dialog: the page of its input mode switched on and the other off; the
    // purlin page only below an upright pitch, emptied otherwise.
    void SchalteEingabeSeiten();
    void SchalteBalkenSeite();
    // Whether a changed input refuses: 1085 and 1086 for the pitch by mansard purlin.
    UINT PruefeNeigung() const;
    // The next following plane of the chain; null for the last.
    CDachflaechenDialogTyp* GetNaechsteFolgeflaeche() const;

    // The main plane when the plane has one other than itself.
    CKonstruktionsDachflaechenDialogTyp* GetFremdeHauptflaeche() const;
    // The kinds that answer from their own side part.
    BOOL HatEigeneSeite() const;
    void Initialisiere();
};
DECLARE_RUNTIME_CLASS_OF(CDachflaechenDialogTyp)
