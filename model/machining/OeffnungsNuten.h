// The machinings the frame of an opening asks of the members around it. CNuten_Falzen_Auswechslung:
// the groove or rebate on one face of a member beside, under or over the opening, from a start
// point to an end point; a member has at most one per face and macro, so a recomputation renews it.
// CSchlitzen_Blockbohle: the slot in the end face of a log that meets the opening's side. Cutting
// them into the body is the joint machinings'; until those are built applying one changes nothing.
#pragma once

#include "core/RefPointer.h"
#include "geometry/ObjPunkt.h"
#include "model/machining/BaseBearbeitung.h"

class CAuswechslung;
class CBearbeitetesHolz;
class CAuswechslungsMakro;

class CNuten_Falzen_Auswechslung : public CBaseBearbeitung
{
    DECLARE_SERIAL(CNuten_Falzen_Auswechslung)
public:
    CNuten_Falzen_Auswechslung() = default;

    // The member face (1 to 6) and the macro it was made for, which it holds.
    int GetSeite() const { return m_nSeite; }
    CAuswechslungsMakro* GetMakro() const { return m_pMakro; }
    // The macro's groove width and depth, and the depth value: the macro's groove offset plus the
    // extra depth it was made with.
    double GetBreite() const { return m_dBreite; }
    double GetNutTiefe() const { return m_dNutTiefe; }
    double GetTiefenWert() const { return m_dTiefenWert; }
    // Where the groove starts and ends; null until they are set.
    CObjPunkt* GetAnfang() const { return m_pAnfang; }
    CObjPunkt* GetEnde() const { return m_pEnde; }
    void SetAnfang(CObjPunkt* pPunkt) { m_pAnfang = pPunkt; }
    void SetEnde(CObjPunkt* pPunkt) { m_pEnde = pPunkt; }

    // The machining base, a version word (1), the face, the three measures, the macro and the two
    // points as object references.
    void Serialize(CArchive& ar) override;

private:
    friend CNuten_Falzen_Auswechslung* ErzeugeOeffnungsNut(CBearbeitetesHolz& holz, int nSeite,
                                                           CAuswechslungsMakro& makro, double dZusatzTiefe);
    int m_nSeite = 0;
    CRefPointer<CAuswechslungsMakro> m_pMakro;
    double m_dBreite = 0.0;
    double m_dNutTiefe = 0.0;
    double m_dTiefenWert = 0.0;
    CRefPointer<CObjPunkt> m_pAnfang;
    CRefPointer<CObjPunkt> m_pEnde;
};
DECLARE_RUNTIME_CLASS_OF(CNuten_Falzen_Auswechslung)

// The member's groove for the face and macro, made (in the store, on the member) when it has none;
// its measures taken from the macro anew.
CNuten_Falzen_Auswechslung* ErzeugeOeffnungsNut(CBearbeitetesHolz& holz, int nSeite,
                                                CAuswechslungsMakro& makro, double dZusatzTiefe);
// The member's groove for the face and macro goes, when it has one.
void LoescheOeffnungsNut(CBearbeitetesHolz& holz, int nSeite, const CAuswechslungsMakro& makro);
// Every opening groove of the member goes.
void LoescheAlleOeffnungsNuten(CBearbeitetesHolz& holz);

class CSchlitzen_Blockbohle : public CBaseBearbeitung
{
    DECLARE_SERIAL(CSchlitzen_Blockbohle)
public:
    CSchlitzen_Blockbohle() = default;
    // The slot for the opening in the log's end face (5 the start, 6 the end), with the mode; it
    // enters the store and the log, where it replaces the log's older slot for the same opening and
    // end.
    CSchlitzen_Blockbohle(CBearbeitetesHolz& bohle, CAuswechslung& oeffnung, int nSeite, int nModus);

    CAuswechslung* GetOeffnung() const { return m_pOeffnung; }
    int GetSeite() const { return m_nSeite; }
    int GetModus() const { return m_nModus; }
    BOOL Ersetzt(const CBaseBearbeitung* pAndere) const override;

    // The machining base, a version word (1), the face, the mode and the opening as an object
    // reference.
    void Serialize(CArchive& ar) override;

private:
    CPtr<CAuswechslung> m_pOeffnung;
    int m_nSeite = 0;
    int m_nModus = 0;
};
DECLARE_RUNTIME_CLASS_OF(CSchlitzen_Blockbohle)
