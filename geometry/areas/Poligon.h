// Poligon: an area flattened into one sequence of corners (each ring followed by a closing corner at
// its first corner's place), cut by a plane, and turned back into the areas that remain on the
// plane's non-positive side, holes included. It lives for one cut.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "platform/base/Array.h"

class CFlaeche;
class CKante;

class Poligon : public CRefObjectArray<CObjPunkt>
{
public:
    // What the cut knows of one corner; records stand at the positions of their corners.
    struct Eckinfo
    {
        BYTE Besucht = 0;
        BYTE Schlusspunkt = 0;
        // Strictly on the positive side of the cutting plane.
        BYTE Oberhalb = 0;
        // Signed distance from the plane; for a crossing point its position along the cut line.
        double Wert = 0.0;
        // Position when the polygon was built; −1 for closing corners and crossing points.
        int Index = -1;
        // For a closing corner, the Index of its ring's first corner.
        int RingAnfang = -1;
        // The area edge starting at the corner; null for a crossing point.
        CKante* Kante = nullptr;
    };

    explicit Poligon(CFlaeche* pFlaeche);
    Poligon(const Poligon&) = delete;
    Poligon& operator=(const Poligon&) = delete;

    virtual void Leeren();
    // Cuts away everything on the plane's positive side.
    void SchneideMitEbene(CEbene ebene);
    // Appends the areas the corner sequence describes, holes given to the area that holds them.
    void ErzeugeFlaechen(CRefObjectArray<CFlaeche>& ergebnis);

    const Eckinfo& GetEckinfo(int i) const { return m_ecken[Speicher(i)]; }
    const CArray<int, int>& GetSchnittliste() const { return m_schnittliste; }

private:
    int Speicher(int i) const { return GetStorageIndex(i); }
    Eckinfo& Info(int i) { return m_ecken[Speicher(i)]; }
    const Eckinfo& Info(int i) const { return m_ecken[Speicher(i)]; }
    void FuegeEin(int i, CObjPunkt* p, const Eckinfo& info);
    void FuegeSchnittpunkteEin(const CEbene& ebene);
    CObjPunkt* ErzeugeSchnittpunkt(int i, int j) const;
    void SortiereSchnittliste();
    // Takes the pair of crossing a from the list into out; the partner, or −1.
    int NimmPaar(int a, CArray<int, int>& out);
    void BaueNeu();
    int FindeRingAnfang(int b) const;
    int FindeFreieEcke() const;
    // Gives the hole ring to the first of the areas from nVon on that holds it.
    void OrdneLochZu(CRefObjectArray<CObjPunkt>& ring, CRefObjectArray<CFlaeche>& ergebnis, int nVon) const;
    // The ring starting at nStart: up to the same corner object again or to the ring's own closing
    // corner, or to the end of the sequence; the position after it, or 0 when no ring is left.
    int SammleRing(int nStart, CRefObjectArray<CObjPunkt>& ring) const;
    // Appends position n to out and marks its corner as taken.
    void Nimm(int n, CArray<int, int>& out);
    // The position after n, wrapping to the first.
    int Naechste(int n) const { return n >= GetUpperBound() ? m_nBase : n + 1; }

    CPtr<CFlaeche> m_pFlaeche;
    CArray<int, int> m_schnittliste;
    CArray<Eckinfo, const Eckinfo&> m_ecken;
};
