// CMittlungsEbene: an infinite plane of the roof intersection, made for a house side or the
// roof-plane definition of one, for which it answers: its number, kind and texts are its owner's,
// and the owner is its superior object. Planes that follow one another up a profile carry a
// profile state and a horizontal offset; the state numbers are stored, so they are fixed.
#pragma once

#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "values/identity/KennungsObject.h"

class CMittlungsEbene : public CKennungsObject, public CEbene
{
    DECLARE_SERIAL(CMittlungsEbene)
public:
    enum ProfilZustand
    {
        Unbestimmt = 0,
        // First plane of a profile, vertical; the offset is the one the profile hands in.
        SenkrechtErste = 1,
        // First plane, not vertical (or of an insert profile).
        GeneigtErste = 2,
        // Over a state-1 plane, facing the same way: its offset is inherited.
        UeberSenkrechtGleich = 3,
        // Over a state-1 plane, facing another way.
        UeberSenkrechtAnders = 4,
        // Over a sloped plane, facing the same way: a parallel step, offset the horizontal distance.
        ParallelStufe = 5
    };

    explicit CMittlungsEbene(CKennungsObject* pBesitzer = nullptr) : m_pBesitzer(pBesitzer) {}
    CMittlungsEbene(const CPunkt& normale, double d, CKennungsObject* pBesitzer, int nMarke);
    CMittlungsEbene(const CPunkt& normale, const CPunkt& punkt, CKennungsObject* pBesitzer, int nMarke);
    CMittlungsEbene(const CMittlungsEbene&) = delete;
    CMittlungsEbene& operator=(const CMittlungsEbene&) = delete;

    CKennungsObject* GetBesitzer() const { return m_pBesitzer; }
    double GetVersatz() const { return m_dVersatz; }
    int GetProfilZustand() const { return m_nProfilZustand; }
    int GetMarke() const { return m_nMarke; }

    // Neutral answers without an owner.
    int GetNummer() const override;
    CObject* GetBezugsObjekt() const override { return GetBesitzer(); }
    int GetKennungsTyp() const override;
    void GetBezeichnung(CString& text) const override;
    void GetKurzBezeichnung(CString& text) const override;

    // 1 a single point (written out), -1 the edge lies in the plane, 0 none; for 0 and -1 the
    // point is the origin.
    int SchnittMitKante(const CKante& kante, CPunkt& punkt, BOOL bBegrenzt) const;
    // Moves the plane by t and its offset by the horizontal share; 0 for no plane.
    int VerschiebeEbene(const CPunkt& t);
    // State and offset from the plane below (null: none) and the value the profile hands in;
    // 0 when the plane does not fit its predecessor, which leaves both unchanged.
    int BestimmeZustand(const CMittlungsEbene* pVorgaenger, double dWert);

    // Version 3: the plane, state, tag, offset, owner; 2 lacks state and tag, 1 also the offset.
    void Serialize(CArchive& ar) override;

private:
    CRefPointer<CKennungsObject> m_pBesitzer;
    double m_dVersatz = 0.0;
    int m_nProfilZustand = Unbestimmt;
    int m_nMarke = 0;
};
DECLARE_RUNTIME_CLASS_OF(CMittlungsEbene)
