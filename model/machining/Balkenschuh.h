// CBalkenschuh: the joist hanger, a catalogue connector (the material database's record) that holds
// the end of a joist (the second member) at a carrier running past it (the first member). Every
// application builds its sheet-metal body anew in the joist's frame at the end that sits in it and,
// by the record's form type, shortens the joist end (2015: 4 mm), slots and drills it for a T plate
// (2019) or cuts the recesses of a concealed hanger (2020, 2021: a half cylinder and its drill body
// in the joist; 2020 also the flange housing in the top of the carrier). It answers FALSE always:
// the body changes it makes are no joint the member update waits for.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/BohrMultiPlane.h"
#include "model/layers/Balkenverbinder.h"
#include "model/machining/BalkenschuhBlech.h"
#include "model/machining/BaseBearbeitung.h"
#include "values/Int.h"

class CBalkenschuh : public CBaseBearbeitung
{
    DECLARE_SERIAL(CBalkenschuh)
public:
    static constexpr WORD kVersion = 5;
    // The shortening of a joist end in a hanger of form type 2015 or a T plate, the T plate's web
    // length and slot width.
    static constexpr double kKuerzung = 0.004;
    static constexpr double kStegLaenge = 0.105;
    static constexpr double kSchlitzBreite = 0.008;
    // The concealed hangers' drill body.
    static constexpr double kBohrDurchmesser = 0.065;
    static constexpr int kBohrart = 6;
    // How far the T plate's dowel holes reach beyond the joist's box.
    static constexpr double kDuebelUeberstand = 0.0005;
    // The face kinds of the slot's sides and bottom.
    static constexpr int kSchlitzSeite = 27;
    static constexpr int kSchlitzGrund = 28;

    CBalkenschuh() = default;
    // The hanger of the record at the joist's end of face kind nHolzEnde (5 the start, 6 the end, 0
    // found from the sheet on its first application): the older hanger of the two goes, the carrier
    // and the joist take it, it enters the project store. A failure keeps what was done so far.
    CBalkenschuh(CBearbeitetesHolz& hartHolz, CBearbeitetesHolz& weichHolz, int nHolzEnde,
                 Datensatz_Balkenverbinder* pVerbinder, int nUser);
    // With the building computation on, the members whose bodies the hanger changed are computed
    // anew without it: the joist of 2015, 2019 and 2021, the carrier and then the joist of 2020.
    ~CBalkenschuh() override;

    // The record's name; unchanged without a record.
    BOOL GetText(CString& text, const CBearbeitetesHolz* pHolz) const override;
    CHolzMultiPlane* GetWahlkoerper(const CBearbeitetesHolz* pHolz = nullptr) const override;
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override;
    BOOL SchneidetKontur() const override { return TRUE; }
    BOOL IstHolzHolz() const override { return TRUE; }
    BOOL IstBalkenschuh() const override { return TRUE; }
    // Deletes the member's first joist hanger that has the other member as its first or second
    // member; no other kind.
    void KillAlteBearbeitung(CBearbeitetesHolz* pHolz, CBearbeitetesHolz* pAnderes) override;
    // The points, the sheet body (which must be there) and the drill bodies, in place.
    void Transformiere(const CAffineAbbildung* pAbbildung) override;
    void SammleBlechKoerper(CGraphObjArray& ziel) const override;

    int GetHolzEnde() const { return m_HolzEnde.m_Value; }
    Datensatz_Balkenverbinder* GetVerbinder() const { return m_pVerbinder; }
    void SetVerbinder(Datensatz_Balkenverbinder* pVerbinder) { m_pVerbinder = pVerbinder; }
    CBalkenschuh_Blech* GetBlech() const { return m_pBlech; }
    const CRefObjectArray<CBohrMultiPlane>& GetBohrungen() const { return m_Bohrungen; }
    // The concealed hangers' anchor point and depth, width and height vectors; null before their
    // first application and for the other kinds.
    CObjPunkt* GetAnkerPunkt() const { return m_pAnkerPunkt; }
    CObjPunkt* GetTiefenVektor() const { return m_pTiefenVektor; }
    CObjPunkt* GetBreitenVektor() const { return m_pBreitenVektor; }
    CObjPunkt* GetHoehenVektor() const { return m_pHoehenVektor; }

    // The machining base, then version 5 (1 to 5 read): the four points, the record, the end, the
    // drill bodies and the sheet body. Version 4 lacks the points, version 3 the record and holds an
    // Int after the end that is dropped, version 2 holds the drill bodies and the sheet, version 1
    // the sheet alone.
    void Serialize(CArchive& ar) override;

private:
    int GetFormtyp() const;
    // The sheet of the standard kinds and the T plate at the joist end, and what they do to the
    // joist.
    void BerechneStandard(CBearbeitetesHolz& balken);
    // The concealed hangers, for either member.
    void BerechneNHT(CBearbeitetesHolz& holz);
    // The joist's faces of the end's kind moved by the length into the joist.
    static void KuerzeHolzEnde(CBearbeitetesHolz& balken, double dLaenge, int nHolzEnde);
    // The T plate's slot and the dowel holes through the joist.
    void BerechneTypT(CBearbeitetesHolz& balken, const CPunkt& breite);
    // The drill bodies leave the joist's list and the hanger.
    void EntferneBohrungen(CBearbeitetesHolz& balken);
    void AddBohrung(CBearbeitetesHolz& balken, CBohrMultiPlane* pBohrung);
    // Subtracts solid 1 (nStueck 1) or 2 of the sheet body from the member, when the sheet is
    // exactly two solids.
    void SchneideStueck(CBearbeitetesHolz& holz, int nStueck) const;
    void NeuesBlech();

    CRefPointer<CObjPunkt> m_pAnkerPunkt;
    CRefPointer<CObjPunkt> m_pTiefenVektor;
    CRefPointer<CObjPunkt> m_pBreitenVektor;
    CRefPointer<CObjPunkt> m_pHoehenVektor;
    Int m_HolzEnde;
    CRefPointer<Datensatz_Balkenverbinder> m_pVerbinder;
    CRefPointer<CBalkenschuh_Blech> m_pBlech;
    CRefObjectArray<CBohrMultiPlane> m_Bohrungen{1};
};
DECLARE_RUNTIME_CLASS_OF(CBalkenschuh)

// The record of the joist hanger's kind that fits its joist's size, from the records of the
// database: the hanger kind read from the sheet's form type (2015 type I by the width, 2019 T plate
// by the height, others plain 2013 by the width), the smallest record of that type at least as large
// as the joist, else the largest. Stored in the hanger; whether one was found.
BOOL WaehleBalkenschuh(CBalkenschuh& schuh, const CRefObjectArray<Datensatz_Balkenverbinder>& saetze);
