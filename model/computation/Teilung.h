// CTeilung: the division of one carrier plane into member positions along an axis, the base of
// every distribution of members (the plain class divides rafters), with the tie-beam and cleat
// divisions. It owns its member pattern and its positions; the building computation drives its
// distribution.
#pragma once

#include "core/RefObjectList.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "model/computation/TeilungsListe.h"
#include "model/computation/TeilungsOptionen.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/identity/KennungsObject.h"

#include <vector>

class CAbbildung;
class CBasePosition;
class CGesbeFla;
class CHolzMuster;
class CTeilungsPosition;
class CTraegerFlaeche;

class CTeilung : public CKennungsObject
{
    DECLARE_SERIAL(CTeilung)
public:
    // The kind text of the plain division, "Rafters".
    static constexpr UINT kNameRafters = 1203;

    // With bSpeichern the division joins the project store and is kept there.
    explicit CTeilung(BOOL bSpeichern = FALSE);
    // The other's pattern (shared), values, carrier plane, axis, owner and options; its positions
    // move into this division.
    explicit CTeilung(CTeilung& andere);
    // A division of a pattern on a carrier plane, of the given kind (its low 16 bits). The spacing
    // argument is taken as the spacing when it is positive; 0 leaves the spacing at 0.0, set. On
    // the first side of a dormer the pattern's head gets code 5.
    CTeilung(CHolzMuster* pMuster, CTraegerFlaeche* pFlaeche, double dAbstand, int nArt, BOOL bSpeichern);
    ~CTeilung() override;

    // The dialog-target part, version 4 (1 to 4 read), then the division's items; every position
    // read points back to the division.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return kNameRafters; }
    // Only the plain division divides rafters; every division derived from it answers FALSE.
    virtual BOOL IsSparrenTeilung() const { return TRUE; }

    // ----- Axis and carrier plane
    // Takes the plane, the axis from it and gives the pattern a right angle; nothing for null.
    // Throws the null-pointer text without a pattern.
    virtual void SetTraegerFlaeche(CTraegerFlaeche* pFlaeche);
    // The origin at the plane's reference point, the direction a horizontal unit vector at its
    // reference direction.
    virtual void SetzeAchseAusTraegerFlaeche();
    CTraegerFlaeche* GetTraegerFlaeche() const;
    // The carrier plane the division holds by its own pointer, or null.
    virtual CTraegerFlaeche* GetEigeneTraegerFlaeche() const { return GetTraegerFlaeche(); }
    const CPunkt& GetUrsprung() const { return m_Ursprung; }
    void SetUrsprung(const CPunkt& ursprung) { m_Ursprung = ursprung; }
    const CPunkt& GetRichtung() const { return m_Richtung; }
    void SetRichtung(const CPunkt& richtung) { m_Richtung = richtung; }
    // The coordinate of the point along the axis.
    double GetAchsposition(const CPunkt& punkt) const;
    // Moves the origin as a point and turns the direction as a vector.
    virtual void Transformieren(const CAbbildung& abbildung);

    // ----- Values
    double GetAbstand() const { return m_Abstand.m_Value; }
    void SetAbstand(double dAbstand);
    int GetArt() const { return m_Art.m_Value; }
    void SetArt(int nArt);
    int GetModus() const { return m_Modus.m_Value; }
    // Keeps the low 16 bits and leaves the state as it was.
    void SetModus(int nModus);
    CTeilungsOptionen& GetOptionen() { return m_Optionen; }
    const CTeilungsOptionen& GetOptionen() const { return m_Optionen; }
    const Double& GetGesicherterAbstand() const { return m_GesicherterAbstand; }
    CHolzMuster* GetMuster() const;

    // The pattern's width, 0 without a pattern.
    double GetHolzBreite() const;
    // Whether the division lays the ridge cleats (the tie-beam divisions tell).
    virtual BOOL IsFirstZange() const { return FALSE; }
    // The carrier plane a tie-beam or cleat division refers to (the rafter plane its members take
    // their number and place from); null for every other division.
    virtual CTraegerFlaeche* GetBezugsTraegerFlaeche() const { return nullptr; }
    // A rafter division on a curved dormer's roof plane: dormer kind 6 or 7, or kind 5 off the
    // dormer's front.
    BOOL IsBogenGaupenTeilung() const;

    // ----- Positions and owner
    const CTeilungsListe& GetPositionen() const { return m_Positionen; }
    CTeilungsListe& GetPositionen() { return m_Positionen; }
    const CTeilungsListe& GetGesichertePositionen() const { return m_GesichertePositionen; }
    CTeilungsListe& GetGesichertePositionen() { return m_GesichertePositionen; }
    // Appends a position kept in ascending order by the caller, pointing it back to the division.
    void HaengePositionAn(CTeilungsPosition* pPosition);
    void SichernPosition(CTeilungsPosition* pPosition);
    void AddZusatzPosition(CBasePosition* pPosition);
    // Takes the position out of both position lists.
    void EntfernePosition(CTeilungsPosition* pPosition);

    // ----- Positions by value (TeilungEinfuegen.cpp); values within the tolerance count as equal
    // The first position from the head within the tolerance of v; the walk gives up past v.
    CTeilungsPosition* FindePosition(double v) const;
    // From the tail backwards, the first position below v, or with bGleich also at v; its node too.
    CTeilungsPosition* FindeVorgaenger(POSITION& knoten, double v, BOOL bGleich) const;
    CTeilungsPosition* GetVorgaenger(double v, BOOL bGleich) const;
    // From the head, the first position above v, or with bGleich also at v; its node too.
    CTeilungsPosition* FindeNachfolger(POSITION& knoten, double v, BOOL bGleich) const;
    CTeilungsPosition* GetNachfolger(double v, BOOL bGleich) const;
    // Puts the position before the first one above its value, or at the tail.
    void SortiereEin(CTeilungsPosition* pPosition);
    // The positions whose members' spans touch [dVon, dBis], in list order.
    std::vector<CPtr<CTeilungsPosition>> SammlePositionenImIntervall(double dVon, double dBis) const;
    // A position of the pattern at v with the rank: refused (null) when a position of that rank or
    // more lies within the pattern's width; else it replaces the positions there. With bPunkt it
    // gets a point that carries a member.
    CTeilungsPosition* FuegeRangPositionEin(double v, CHolzMuster* pMuster, int nRang, BOOL bPunkt);
    CTeilungsPosition* FuegeEckPfostenPositionEin(double v, CHolzMuster* pMuster, BOOL bPunkt);
    CTeilungsPosition* FuegeWechselPositionEin(double v, CHolzMuster* pMuster, BOOL bPunkt);
    CTeilungsPosition* FuegeFestPositionEin(double v, CHolzMuster* pMuster);
    // A fixed position whose point carries no member: a field boundary.
    CTeilungsPosition* FuegeGrenzPositionEin(double v, CHolzMuster* pMuster);
    CTeilungsPosition* FuegeRegelPositionEin(double v, CHolzMuster* pMuster);
    // A position of the pattern at v beside its neighbours: regular neighbours it touches give way;
    // beside a stronger one it is moved to touch it, v telling where. Null when there is no room.
    CTeilungsPosition* FuegePositionNebenEin(double& v, CHolzMuster* pMuster);
    // The saved positions' members go to the current positions by proportional place in the lists:
    // the current position at place c (from 0) of b takes those of the saved one that
    // TeilstueckIndex(a, b, c) names among a. Corner studs and positions a trimmer refers to,
    // saved or current, keep theirs. A saved position with a pattern of its own hands it over.
    void UebernehmeGesichertePositionen();

    // ----- Following plane (Folgeflaeche.cpp)
    // Where the division's members meet a following plane of its roof plane: the walk over the
    // definitions of the plane's identity up to the first that is no roof-plane definition, and for
    // the first following-plane definition the first side of its compound parallel to it. The line
    // of that side carried onto the plane; FALSE off a roof plane or without such a side.
    BOOL GetFolgeflaechenLinie(CPunkt& anfang, CPunkt& ende) const;
    // The same, only for a side whose span along the axis overlaps [dVon, dBis]; the point of its
    // start.
    BOOL GetFolgeflaechenPunkt(double dVon, double dBis, CPunkt& punkt) const;

    int GetZusatzPositionenAnzahl() const { return static_cast<int>(m_ZusatzPositionen.GetCount()); }
    CDialogTarget* GetBesitzer() const { return m_pBesitzer; }
    void SetBesitzer(CDialogTarget* pBesitzer) { m_pBesitzer = pBesitzer; }

    // The building computation's work on the division, which the division subsystem fills in: the
    // division points placed and the positions distributed on the set, changes taken over from the
    // set, the openings of its wall worked in, and its members computed on the set (which clears
    // its mark; here only the mark).
    virtual void VorbereitenVerteilung() {}
    virtual void Verteilen(CGesbeFla& set) { (void)set; }
    virtual void UebernimmAenderungen(CGesbeFla& set) { (void)set; }
    virtual void BearbeiteWandOeffnungen() {}
    virtual void Berechnen(CGesbeFla& set)
    {
        (void)set;
        m_nMarkiert = 0;
    }

private:
    // The walk of the two above; without a span every parallel side passes.
    BOOL SucheFolgeflaeche(const double* pSpanne, CPunkt& anfang, CPunkt* pEnde) const;
    // The third option on, the sixth off, both marked set.
    void SetzeNeueOptionen();
    void Speichern(BOOL bSpeichern);
    // Points every position of both lists back to this division.
    void VerweiseZurueck();

    CRefPointer<CHolzMuster> m_pMuster;
    Int m_Art;
    Int m_Modus;
    Double m_Abstand;
    CTeilungsListe m_Positionen;
    CRefObjectList<CBasePosition> m_ZusatzPositionen;
    CRefPointer<CTraegerFlaeche> m_pTraegerFlaeche;
    CPunkt m_Ursprung{0.0, 0.0, 0.0};
    CPunkt m_Richtung{0.0, 0.0, 0.0};
    int m_nReserve = 0;
    CTeilungsOptionen m_Optionen;
    CTeilungsListe m_GesichertePositionen;
    CRefPointer<CHolzMuster> m_pGesichertesMuster;
    CPtr<CDialogTarget> m_pBesitzer;
    Double m_GesicherterAbstand;
};
DECLARE_RUNTIME_CLASS_OF(CTeilung)

class CZangenTeilung : public CTeilung
{
    DECLARE_DYNAMIC(CZangenTeilung)
public:
    int GetKennungsTyp() const override { return kZangenTeilung; }
    BOOL IsSparrenTeilung() const override { return FALSE; }
    // The height of the tie beams.
    virtual double GetHoehe() const { return 0.0; }
};
DECLARE_RUNTIME_CLASS_OF(CZangenTeilung)
