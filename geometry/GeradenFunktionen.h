// Small operations on lines and planes (midpoints, common points, nearest points, plan crossings,
// feet of perpendiculars, angle tests, cyclic remainders, quadratic roots) and the offset corners
// of consecutive edges moved sideways by their own distances.
#pragma once

#include "geometry/Ebene.h"
#include "geometry/Kante.h"

// Midpoint of the edge's two stored objects, the start chosen by the reversed flag.
void GetMittelpunkt(const CKante& k, CPunkt& out);
// The point common to three planes, without testing their validity; false unless there is one.
BOOL SchnittpunktDreiEbenen(CPunkt& out, const CEbene& e1, const CEbene& e2, const CEbene& e3);
// Unit direction of the line in which two planes meet, oriented along the reference.
BOOL GetSchnittRichtung(const CEbene& e1, const CEbene& e2, const CPunkt& referenz, CPunkt& out);
// Distance between the carrier lines of two edges and their nearest points.
double KuerzesteVerbindung(const CKante& k1, const CKante& k2, CPunkt& p1, CPunkt& p2);
// Crossing of the plan lines (x1, y1)–(x2, y2) and (x3, y3)–(x4, y4); false when parallel.
BOOL SchnittpunktGeradenXY(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                           double y4, double& x, double& y);
// Foot of the perpendicular from c onto the line a–b; false (out = a) when a and b coincide.
BOOL GetLotfusspunkt(CPunkt& out, const CPunkt& a, const CPunkt& b, const CPunkt& c);
// The same for the carrier line of the edge.
BOOL GetLotfusspunktKante(CPunkt& out, const CKante& k, const CPunkt& c);
// (d·p / d·d)·d and p minus it; a null direction gives the null vector and p.
void ProjektionAufRichtung(CPunkt& out, const CPunkt& p, const CPunkt& d);
void LotAufRichtung(CPunkt& out, const CPunkt& p, const CPunkt& d);
BOOL IstParallelImWinkel(const CPunkt& v1, const CPunkt& v2, double dToleranzGrad);
BOOL IstSenkrechtImWinkel(const CPunkt& v1, const CPunkt& v2, double dToleranzGrad);
double ArcusSinus(double x);
// x reduced into [0, |m|); x itself when |m| is not positive.
double ModuloReell(double x, double m);
// i reduced into 1 … |m| (a 1-based cyclic index); i itself for m = 0 or the smallest integer.
int ModuloIndex(int i, int m);
// Number of real roots of a·x² + b·x + c = 0.
int LoeseQuadratischeGleichung(double a, double b, double c, double& x1, double& x2);
// Number of roots; the root nearer to x (the second on a tie).
int NaechsteLoesung(double a, double b, double c, double x, double& loesung);

// The edge's start and end moved left by h in plan; false when the edge has no plan length.
BOOL GetVersatzPunkte(const CKante& k, double h, double& x1, double& y1, double& x2, double& y2);
// Offset corner in plan of edge 1 (moved by h1) and edge 2 (by h2), either may be absent.
// Outcome 1 done, 2 parallel offset lines that do not join (then (x2, y2) is edge 2's offset
// start), 0 nothing given.
int VersatzSchnittpunkt(const CKante* k1, double h1, const CKante* k2, double h2, double& x, double& y,
                        double& x2, double& y2);
// The same, reporting 2 as 1.
int VersatzSchnittpunkt(const CKante* k1, double h1, const CKante* k2, double h2, double& x, double& y);
// The short form into a point whose z is edge 1's start height (edge 2's when there is no edge 1).
int VersatzSchnittpunktMitHoehe(const CKante* k1, double h1, const CKante* k2, double h2, CPunkt& out);
// The short form for two edges given by point pairs (either pair may be absent).
int VersatzSchnittpunktPunkte(const CPunkt* p1, const CPunkt* q1, double h1, const CPunkt* p2,
                              const CPunkt* q2, double h2, CPunkt& out);
// Offset corner in the plane with normal v; outcome 1 crossing, 101 no crossing, 102 an edge
// without direction, 11 only edge 1, 12 only edge 2, 0 none.
int GetVersatzEckpunkt(const CPunkt& v, const CKante* k1, double h1, const CKante* k2, double h2,
                       CPunkt& out);
// Corner at p1 of the offset line p0→p1 and the line leaving p1 at the angle; false when parallel.
BOOL SchnittpunktVersetzterGeraden(const CPunkt& p0, const CPunkt& p1, double dWinkel, double h1, double h2,
                                   CPunkt& out);
// Corner at p1 of the offset lines p0→p1 and p1→p2; false when parallel.
BOOL SchnittpunktVersetzterRichtungen(const CPunkt& p0, const CPunkt& p1, const CPunkt& p2, double h1,
                                      double h2, CPunkt& out);
