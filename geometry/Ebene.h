// CEbene: the plane in normal form n·p = d with a unit normal held as a shared point object.
// State 0 is the empty set, 1 the whole space, 2 a plane.
#pragma once

#include "core/ReadObjectOf.h"
#include "geometry/Kante.h"
#include "geometry/MathSet.h"
#include "geometry/ObjPunkt.h"

class CAffineAbbildung;
class CFlaeche;

class CEbene : public CMathSet
{
public:
    enum Zustand
    {
        Leer = 0,
        Raum = 1,
        Ebene = 2
    };

    CEbene() = default;
    // Through p with normal n.
    CEbene(const CPunkt& p, const CPunkt& n);
    CEbene(const CPunkt& n, double d);
    // Through p, spanned by the directions u and v.
    CEbene(const CPunkt& p, const CPunkt& u, const CPunkt& v);
    // Through p with the normal given by three rotation angles in radians.
    CEbene(const CPunkt& p, const double& a, const double& b, const double& g);
    CEbene(const CEbene& e);
    CEbene& operator=(const CEbene& e);

    // A new normal object (a copy of n, made a direction) and d; normalises n unless it is a unit
    // vector within eps already. A normal not longer than eps leaves the empty set.
    void Set(const CPunkt& n, const double& d);
    virtual CEbene* Clone() const { return new CEbene(*this); }

    BOOL IsValid() const override { return m_nZustand == Ebene; }
    BOOL IsEmpty() const override { return m_nZustand == Leer; }
    int GetDimension() const override;
    CMathSet* CreateAbbild(const CAbbildung& abbildung) const override;

    int GetZustand() const { return m_nZustand; }
    const CPunkt& GetNormale() const { return *m_normale; }
    double GetD() const { return m_dD; }
    // −d; DBL_MAX for the empty set.
    double GetUrsprungsAbstand() const;
    // The foot point of the origin, d·n (with the normal's flags).
    CPunkt& GetAufpunkt(CPunkt& out) const;
    // Signed distance n·p − d; DBL_MAX for the empty set, 0 for the whole space.
    double Abstand(const CPunkt& p) const;
    BOOL Enthaelt(const CPunkt& p) const;
    BOOL EnthaeltKante(const CKante& k) const;
    BOOL IsParallel(const CEbene& e) const;
    BOOL IsIdentisch(const CEbene& e) const;
    double AbstandEbene(const CEbene& e) const;
    BOOL IsParallelKante(const CKante& k) const;
    double AbstandKante(const CKante& k) const;
    // Same point set; orientation is not compared.
    virtual BOOL operator==(const CEbene& e) const;
    double GetHorizontalWinkel() const;
    double GetNeigungswinkel() const;
    double GetWinkel(const CEbene& e) const;

    // Where the line through p along the direction (null: perpendicular) meets the plane.
    BOOL Durchstosspunkt(const CPunkt& p, CPunkt& out, const CPunkt* pRichtung) const;
    BOOL ProjiziereSenkrecht(CPunkt& p) const;
    CPunkt Spiegele(const CPunkt& p) const;
    BOOL ProjiziereKante(const CKante& k, CKante& out, const CPunkt* pRichtung) const;

    // A new area of the kind of flaeche with every corner moved along richtung onto this plane
    // (geometry/areas/FlaecheAusdehnung.cpp); whether one was made.
    BOOL ProjiziereFlaeche(CFlaeche& flaeche, CFlaeche*& pZiel, const CPunkt& richtung) const;

    // Turns the normal round in place; returns it.
    virtual const CPunkt* Umdrehen();
    virtual void Verschiebe(const CPunkt& v) { m_dD += m_normale->Skalarprodukt(v); }
    virtual void VerschiebeNormal(double a) { m_dD += a; }

    // State word, d, then the normal as an object reference (null for none).
    virtual void Serialize(CArchive& ar);
    // Reading: the numbers that precede the plane in a stored form, then the plane, the numbers with
    // one check of the buffer. Inline, as a load reads a plane for every area.
    template <class... Vorher> void ReadAfter(CArchive& ar, Vorher&... vorher)
    {
        WORD nZustand = 0;
        ar.ReadNumbers(vorher..., nZustand, m_dD);
        CObjPunkt* pNormale = ReadObjectOf<CObjPunkt>(ar);
        // The normal's read names the plane's read again as it ends.
        const CBaseRefObject* const pBeingRead = ObjectBeingRead();
        m_normale.SetDuringRead(pNormale, pBeingRead, LoadPlaceOf(pBeingRead));
        // A plane needs its normal; a record without one reads as the empty set.
        m_nZustand = nZustand;
        if (m_nZustand == Ebene && !pNormale)
            m_nZustand = Leer;
    }

    // Intersections and images: new set objects owned by the caller.
    BOOL Schneide(CMathSet*& pOut, const CEbene& e) const;
    BOOL SchneideEbene(CKante*& pOut, const CEbene& e) const;
    BOOL Schneide(CMathSet*& pOut, const CKante& k, BOOL bBegrenzt) const;
    BOOL SchneideKante(CMathSet*& pOut, const CKante& k, BOOL bBegrenzt) const;
    // The piercing point as a new, unreferenced point object, or null.
    CObjPunkt* GetSchnittpunkt(const CKante& k, BOOL bBegrenzt = FALSE) const;
    // The same point into x, making no object: FALSE where GetSchnittpunkt answers null.
    BOOL Durchstosspunkt(const CKante& k, BOOL bBegrenzt, CPunkt& x) const;
    void Abbilden(const CAffineAbbildung& m);

protected:
    void SetZustand(int nZustand) { m_nZustand = nZustand; }

private:
    CMathSet* SchneideGueltigeKante(const CKante& k, BOOL bBegrenzt) const;
    // Where the line of a valid edge that the plane does not contain meets it, into x; FALSE when
    // the line lies in the plane.
    BOOL SchneideGerade(const CKante& k, CPunkt& x) const;

    CPunktRef m_normale;
    double m_dD = 0.0;
    int m_nZustand = Leer;
};
