// CTeilungsPosition: one place of a division along its axis, where the division puts members: its
// value, its division and the division point that fixes it, the distances to the neighbouring
// references that the grid and the position's dialog edit, the attributes the division kinds keep
// per position (layer mask, pattern value, index number, rank, regular and fixed flags, dormer),
// and how its members are named, made and kept up to date.
#pragma once

#include "core/FeldPtr.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/positions/BasePosition.h"
#include "values/Double.h"
#include "values/Int.h"

class CGaupe;
class CGesamtBerechnung;
class CKnaggenTeilung;
class CPfette;
class CPfettenAuflager;
class CTeilung;
class CTraegerArray;

class CTeilungsPosition : public CBasePosition
{
    DECLARE_SERIAL(CTeilungsPosition)
public:
    // The ranks of the division's ranked insertion.
    static constexpr int kRangEckPfosten = 400;
    static constexpr int kRangWechsel = 300;
    static constexpr int kRangPunkt = 200;
    static constexpr int kRangRegel = 100;
    // The layer mask of a freely placed position.
    static constexpr WORD kLageFrei = 16;
    // The marker kind the position's graphics give its division point.
    static constexpr int kMarkerArt = 6;

    // The archive's constructor: the defaults, no division.
    CTeilungsPosition();
    // A position of the division at the value, with the division's pattern and owner; with the
    // store flag it enters the store.
    CTeilungsPosition(double dWert, CTeilung* pTeilung, BOOL bSpeichern);
    // A copy of the source: pattern, members, frame, division, layer mask, pattern value, value and
    // index number; distances 0, regular, rank 100, no reference position.
    CTeilungsPosition(const CTeilungsPosition& quelle, BOOL bSpeichern);
    ~CTeilungsPosition() override;

    // The base position, then version 6 (1 to 6 read), newest group first: dormer, fixed flag,
    // rank, regular flag, index number and pattern value, then value, point, division, reference
    // position and layer mask. Version 1 leaves the pattern value 0, below 3 the regular flag 1.
    void Serialize(CArchive& ar) override;
    void CreateValueMap() override;
    void RegisterWerte() override;
    // After an edit of the value the distances follow, after an edit of a distance the value and
    // the other distance; a distance that is off stays; the position is then sorted anew, whatever
    // was edited.
    int OnUpdateDataItem(UINT nValueId, int nArgument) override;

    // ----- Names and kinds
    // The numeric code of the division positions.
    int GetTyp() const override { return 3; }
    // The ridge cleat, the round rafters on a curved dormer's side (only with members), else the
    // pattern's name; 1209 without a pattern.
    UINT GetNameID() const override;
    // The ridge cleat, the round rafter, the oblique jack rafter on a dormer's special plane of a
    // division of type 5, else the pattern's kind.
    UINT GetHolzArtId() const override;

    // ----- Place
    double GetPosition() const { return m_Position.m_Value; }
    // The value alone, the list order left as it is.
    void SetPositionsWert(double dWert);
    // The value, and the position moved in its division's list before the first position of a
    // strictly greater value.
    void SetPosition(double dWert);
    // The division's axis origin plus the value along its direction; without a division the
    // frame's reference point.
    CPunkt GetBezugspunkt() const override;
    // The positions before and after this one in the division's list; null where there is none.
    void GetNachbarn(CTeilungsPosition*& pVorher, CTeilungsPosition*& pNachher) const;
    // Whether the member's span [value - width/2, value + width/2] overlaps [a, b] by more than the
    // tolerance; BeruehrtIntervall lets them touch.
    BOOL UeberlapptIntervall(double a, double b) const;
    BOOL BeruehrtIntervall(double a, double b) const;
    BOOL BeruehrtIntervallUm(double dMitte, double dLaenge) const
    {
        return BeruehrtIntervall(dMitte - dLaenge / 2, dMitte + dLaenge / 2);
    }

    // ----- Division and point
    CTeilung* GetTeilung() const override;
    CTeilungsPosition* AlsTeilungsPosition() override { return this; }
    BOOL IstTeilungsPosition() const override { return TRUE; }
    CHolzMuster* GetAnschlussMuster() const override;
    void SetTeilung(CTeilung* pTeilung);
    CTeilungsPunkt* GetTeilungsPunkt() const { return m_pPunkt; }
    // Owns the point and tells it its position; null drops the point.
    void SetTeilungsPunkt(CTeilungsPunkt* pPunkt);
    void LoescheTeilungsPunkt() { SetTeilungsPunkt(nullptr); }
    CTeilungsPosition* GetBezugsPosition() const override { return m_pBezugsPosition; }
    // The division's reference plane; none without a division.
    CTraegerFlaeche* GetBezugsTraegerFlaeche() const override;
    void SetBezugsPosition(CTeilungsPosition* pPosition) { m_pBezugsPosition = pPosition; }

    // ----- Attributes
    WORD GetLage() const { return m_wLage; }
    void SetLage(WORD wLage) { m_wLage = wLage; }
    int GetMusterWert() const { return m_nMusterWert; }
    void SetMusterWert(int nWert) { m_nMusterWert = nWert; }
    int GetIndexNummer() const { return m_nIndexNummer; }
    void SetIndexNummer(int nNummer) { m_nIndexNummer = nNummer; }
    BOOL IstRegulaer() const { return m_nRegulaer != 0; }
    void SetRegulaer(BOOL bRegulaer) { m_nRegulaer = bRegulaer ? 1 : 0; }
    int GetGespeichertenRang() const { return m_nRang; }
    void SetGespeichertenRang(int nRang) { m_nRang = nRang; }
    CGaupe* GetGaupe() const;
    void SetGaupe(CGaupe* pGaupe);
    BOOL IstFest() const { return m_Fest.m_Value != 0; }
    void SetFest(BOOL bFest);
    // Clears the fixed flag of every position of the division.
    static void LoescheFestWerte(const CTeilung& teilung);
    double GetHalbeBreite() const { return GetBreite() / 2; }
    BOOL IstEckPfosten() const;
    BOOL IstAuswechslungsPosition() const override;
    // 400 a corner post, 300 a position a trimmer refers to, 200 one with a point, else 100.
    int GetRang() const;
    // The stored rank is 500 and the position has a point.
    BOOL IstRang500MitPunkt() const;
    // A collar-tie position that shares its pattern gets a copy of its own, prepared for it.
    void ErzeugeZangenMuster();
    // Whether no roof lies under the tie at the position (the tie pattern's floor test). Not stored.
    BOOL IstOhneDach() const { return m_bOhneDach; }
    void SetOhneDach(BOOL bOhneDach) { m_bOhneDach = bOhneDach; }

    // ----- Distances to the neighbouring references
    double GetAbstandLinks() const { return m_AbstandLinks.m_Value; }
    double GetAbstandRechts() const { return m_AbstandRechts.m_Value; }
    // Both distances 0, set.
    void SetzeAbstaendeZurueck();
    // The references the distances are measured from, and whether a distance applies; the grid
    // sets them before the user edits.
    void SetBezuege(double dLinks, double dRechts, BOOL bLinksAus, BOOL bRechtsAus);
    double GetNachbarLinks() const { return m_dBezugLinks; }
    double GetNachbarRechts() const { return m_dBezugRechts; }
    // No position before, or after, this one: the distance is measured from the start, or to the
    // end, of the carrier plane along the axis.
    BOOL IstOhneLinken() const { return m_bLinksAus; }
    BOOL IstOhneRechten() const { return m_bRechtsAus; }

    // ----- The dialogs (TeilungsPositionDialoge.cpp)
    // Whose values BerechneNachbarn orders: the division's positions, or its division points.
    static constexpr int kNachbarnPositionen = 3;
    static constexpr int kNachbarnPunkte = 6;
    // Before a dialog opens: the value becomes dWert (set by the program) and the neighbours and
    // distances are those of the entry of that value among the division's positions or points in
    // ascending order (of equal entries the last); the plane's start and end along the axis stand
    // in where there is no neighbour.
    void BerechneNachbarn(int nArt, double dWert);
    // The single rafter's dialog of a rafter position, the double tie's of a tie position, the
    // oblique jack rafter's of a rafter position; each answers 0, nothing shown, without the
    // roof-timber sheet or a pattern of its kind, else 1.
    int ZeigeEinzelDialog(UINT nCBID, void* uData);
    int ZeigeZangenDialog(UINT nCBID, void* uData);
    int ZeigeSchifterDialog(UINT nCBID, void* uData);
    // OK: the pattern cuts as a position's; on the open roof-timber sheet the division is locked
    // (2) and marked, and by the command the position alone, the selected rafters as oblique jack
    // rafters, the selected ties with this tie's pattern or the user's tie are computed again with
    // their machinings. A failure of the computation is shown; the sheet shows the result. 0.
    int EndData(UINT nCBID, void* uData) override;
    // The oblique jack rafter's angle goes to every rafter selected on the sheet, each with a copy
    // of its pattern; they and this position are computed again and the input goes on. 0.
    int SchifterUebernehmen(UINT nCBID);
    // The positions computed again with the machinings of their members; a failure the computation
    // names by a language text is shown, the values entered stay.
    static void BerechneMitBearbeitungen(CGesamtBerechnung& berechnung,
                                         const Feld_Ptr<CBasePosition>& positionen);
    // A tie's members come from the fields of its division, which takes it in as it places the
    // others: the division is computed again with the machinings of its members; shown as there.
    void BerechneZangeMitBearbeitungen(CGesamtBerechnung& berechnung);

    // ----- Row of the division grid (TeilungsPositionZeile.cpp)
    // The grid's columns.
    enum Spalte
    {
        kSpalteName = 0,
        kSpalteArt = 1,
        kSpalteWert = 2,
        kSpalteLinks = 3,
        kSpalteRechts = 4,
        kSpalteBreite = 5,
        kSpalteStaerke = 6
    };
    // The name, the kind, the value, the distances as the last neighbour computation left them,
    // width and thickness (exchanged for studs); "leer" in any other column.
    CString GetCellText(int nSpalte) const;
    // The user's text for a column: the kind drops or makes the point ("Hip": one that carries no
    // member), the value moves the position, a distance moves it from the neighbour it is measured
    // from (kept a member's width off the other neighbour, when there is one), width and thickness
    // go into a pattern of the position's own. A text that is no number changes nothing. A failure
    // passes on to the table, shown where it happened in catch mode (/CATCH).
    void OnValueChanged(int nSpalte, const CString& text);

    // ----- Computation
    // Not while fixed; with a point, whether the point carries a member.
    BOOL IstBerechenbar() const override;
    // No members, no graphic face and no point.
    BOOL IstLeer() const override;
    // The point's marker, then the face (a position without pattern has none); and gone in the
    // reverse order.
    void ErzeugeGrafik() override;
    void LoescheGrafik() override;
    using CBasePosition::BerechneHoelzer;
    // The members of the position on the carrier planes: on a curved dormer's roof made anew, on a
    // cleat division the cleat bodies, else the base's fitting.
    BOOL BerechneHoelzer(CTraegerArray& flaechen) override;
    // Makes the members on a curved dormer roof, one per carrier plane that gives a body; false when
    // none was made.
    BOOL BerechneHoelzerBogenGaupe(CTraegerArray& flaechen);
    // Gives member i the cleat body on carrier plane i; a position without members gets none.
    BOOL BerechneKnaggenKoerper(CTraegerArray& flaechen);
    // The member's footprint: the strip of its width along the axis across the planes, in the
    // division's frame; none without a division, its plane, a width or a corner (TeilungFelder.cpp).
    CRefPointer<CTraegerFlaeche> BildeFlaeche(const CTraegerArray& traeger) const override;

    // After an update of a rafter position, every cleat position that belongs to it takes its value
    // and its bodies anew on the carrier planes its cleat division has in the carrier body.
    void NachAktualisierung() override;

    // ----- Related positions
    // The position that a division on a plane next to this division's plane has at the frame's
    // reference point; null when none has.
    CTeilungsPosition* FindeNachbarPosition() const;
    // For a rafter position: the position of the cleat division that refers to it, when the cleat
    // division's rafter plane lies on the same house side as this division's plane; else null.
    CTeilungsPosition* FindeKnaggenPosition(const CKnaggenTeilung& knaggen) const;
    // The purlin support on the position's wall that refers to it, the last such one of the
    // supports on the wall; null without a wall or support.
    CPfettenAuflager* FindePfettenAuflager() const;
    BOOL HatPfettenAuflager() const { return FindePfettenAuflager() != nullptr; }
    // Where the position's member meets a following plane of its roof plane (CTeilung::
    // GetFolgeflaechenPunkt over the member's span); FALSE without a division or such a plane.
    BOOL GetFolgeflaechenPunkt(CPunkt& punkt) const;
    // Where the position's rafter sits on the purlin of its roof-plane definition
    // (PfettenAuflagerpunkt on the division's carrier plane); FALSE without a division, a
    // definition behind its plane or a purlin of a valid cross-section there.
    BOOL GetPfettenAuflagerpunkt(CPunkt& punkt) const;
    // The point of a purlin on a carrier plane where the rafters sit: the purlin's point (its Y
    // across the side, its Z above the active storey) taken from the plane's frame into the world,
    // then moved by the purlin's width up the plane's slope.
    static CPunkt PfettenAuflagerpunkt(const CPfette& pfette, const CTraegerFlaeche& traeger);

    // ----- Carrier planes
    // The division's carrier plane, none without a division or when asking it throws.
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override;

private:
    // The fixed rafter's dialog of the position's point shows and edits the position's value and
    // distances.
    friend class CTeilungsPunkt;

    void SetzeStandardWerte();
    // Width and thickness exchange places in the grid for studs.
    BOOL IstStaenderZeile() const;
    CString ZellenText(int nSpalte) const;
    void UebernimmZellenText(int nSpalte, const CString& text);
    UINT GetMusterNameID() const;
    // Puts the position into the division's list before the first one of a greater value.
    void SortiereNeu();

    CRefPointer<CTeilungsPunkt> m_pPunkt;
    CPtr<CTeilung> m_pTeilung;
    CPtr<CTeilungsPosition> m_pBezugsPosition;
    WORD m_wLage = kLageFrei;
    int m_nMusterWert = 0;
    int m_nRang = kRangRegel;
    CPtr<CGaupe> m_pGaupe;
    Int m_Fest;
    Double m_Position;
    int m_nIndexNummer = 0;
    double m_dBezugLinks = 0.0;
    double m_dBezugRechts = 0.0;
    Double m_AbstandLinks;
    Double m_AbstandRechts;
    BOOL m_bLinksAus = FALSE;
    BOOL m_bRechtsAus = FALSE;
    int m_nRegulaer = 1;
    BOOL m_bOhneDach = FALSE;
};
DECLARE_RUNTIME_CLASS_OF(CTeilungsPosition)
