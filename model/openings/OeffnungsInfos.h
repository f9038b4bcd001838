// The information rows that the roof-plane lists show of what lies in the roof: a dormer's walls,
// the chimneys and a group of equal windows or doors. Each appends rows "label\tvalue\tunit\t".
// They give the measures the openings hold today (the wall faces' areas, the holes' sizes); the
// layer build-ups' own figures join them when the build-ups can be asked.
#pragma once

#include "core/RefObjectArray.h"
#include "platform/base/StringArray.h"

#include <vector>

class CAuswechslung;
class CGaupe;
class CMultiPlane;

// The areas of a dormer's front wall and side walls among the container's carrier planes, and of
// the wall windows in them.
class CGaupenwandInfo
{
public:
    CGaupenwandInfo(const CMultiPlane* pDach, const CGaupe& gaupe);
    int HaengeZeilenAn(CStringArray& zeilen) const;

    double GetFrontflaeche() const { return m_Front; }
    double GetSeitenflaeche() const { return m_Seiten; }
    double GetFensterflaeche() const { return m_Fenster; }

private:
    double m_Front = 0.0;
    double m_Seiten = 0.0;
    double m_Fenster = 0.0;
};

// Every chimney of the project, numbered from 1 in store order, with the area of its hole.
class CKaminwandInfo
{
public:
    CKaminwandInfo();
    int HaengeZeilenAn(CStringArray& zeilen) const;

private:
    std::vector<double> m_Flaechen;
};

// A group of equal windows or doors: the first opening names it, each equal one added counts.
class CAuswechslungsInfo
{
public:
    explicit CAuswechslungsInfo(CAuswechslung* pOeffnung);
    // Whether the opening equals the group's first (the openings' own equality test).
    bool IstGleich(const CAuswechslung& oeffnung) const;
    void Add(CAuswechslung* pOeffnung) { m_Oeffnungen.Add(pOeffnung); }
    int GetAnzahl() const { return static_cast<int>(m_Oeffnungen.GetSize()); }
    CAuswechslung* GetErste() const { return m_Oeffnungen.GetAt(m_Oeffnungen.m_nBase); }
    CAuswechslung* GetOeffnung(int i) const { return m_Oeffnungen.GetAt(m_Oeffnungen.m_nBase + i); }
    // The title (window or door and its label), width, height and the count.
    int HaengeZeilenAn(CStringArray& zeilen) const;

private:
    CRefObjectArray<CAuswechslung> m_Oeffnungen{1};
};
