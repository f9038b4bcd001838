// CKnagge: the cleat pattern, a short block on a rafter just above a purlin. Its values give the
// cleat's size (height up the slope, depth below its lower edge, the offsets of the cleat plane above
// the rafter plane), the offset of the rafter's second cut at the purlin and the bolt hole through
// cleat and rafter. The cleat division gives it to each of its positions; the member's body is built
// from the cleat carrier plane.
#pragma once

#include "core/FeldPtr.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/MemberKindIds.h"

class CBreite;
class CHolzMultiPlane;
class CKennungsObject;
class CStaerke;
class CTeilung;
class CTraegerFlaeche;

class CKnagge : public CHolzMuster
{
    DECLARE_SERIAL(CKnagge)
public:
    // A drill diameter not above this makes no drilling.
    static constexpr double kMinBohrDurchmesser = 0.0001;

    // All eight values 0; with bSpeichern the pattern enters the store. The members stand at a
    // right angle on their plane.
    explicit CKnagge(BOOL bSpeichern = FALSE);
    // The same with that cross-section.
    CKnagge(const CBreite& breite, const CStaerke& staerke, BOOL bSpeichern);
    // The other's pattern values and all eight cleat values.
    CKnagge(const CKnagge& andere, BOOL bSpeichern);

    // The pattern, then version 3 (1 to 3 read): cut offset, the three drill values, then height,
    // lower depth, lower and upper offset. Values an older version lacks stay 0.
    void Serialize(CArchive& ar) override;
    UINT GetNameID() const override { return IDS_KIND_CLEAT; }
    void RegisterWerte() override;
    bool OnUpdateDataItemEx(UINT nValueId, int nContext1, int nContext2, int& nResult) override;
    int EndData(UINT nCBID, void* uData) override;

    // The frame of a cleat: the length, width and thickness directions of the rafter position the
    // cleat position refers to, and the point of the cleat position's value on its division's axis.
    // FALSE for a position that is no division position or has no rafter position.
    BOOL Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                         const CBasePosition& position) override;

    // The cleat's body on the cleat plane: the prism from the plane's lower and upper edges (those
    // along the rafter plane's level lines) down to the lower depth along the rafter plane's normal
    // at the lower edge and the pattern's thickness at the upper one. Null without both edges or
    // when the prism cannot be built; the caller owns the body.
    CHolzMultiPlane* ErzeugeKnaggenKoerper(const CTraegerFlaeche& knaggenFlaeche,
                                           const CBasePosition& position) const;

    // Whether the pattern asks for a bolt hole through cleat and rafter.
    BOOL MitBohrung() const { return m_BohrDurchmesser.m_Value > kMinBohrDurchmesser; }

    // Appends every plain rafter division of the project store whose carrier plane belongs to the
    // identity object, each once. A failure ends the search and keeps what was found.
    static void GetKnaggenTeilung(Feld_Ptr<CTeilung>& knaggenTeilung, const CKennungsObject* pKennungsObject);

    Double m_Hoehe;
    Double m_UnterTiefe;
    Double m_UnterAbstand;
    Double m_OberAbstand;
    Double m_SchnittAbstand;
    Double m_BohrDurchmesser;
    Double m_BohrPosition;
    Double m_BohrZugabe;

private:
    void Initialisiere(BOOL bSpeichern);
};
DECLARE_RUNTIME_CLASS_OF(CKnagge)
