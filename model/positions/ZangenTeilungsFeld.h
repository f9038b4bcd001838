// CZangenTeilungsFeld: the collar-tie divisions that hang on an edge position (a ridge tie on the
// edge of its ridge purlin), which the position holds and stores. The position holds and walks them
// by this name alone; its code lives with the divisions (model/computation/ZangenTeilungsFeld.cpp),
// where a stored entry is read as a collar-tie division and anything else in its place is refused
// as a damaged file.
#pragma once

#include "core/RefObjectArray.h"

class CZangenTeilung;

class CZangenTeilungsFeld
{
public:
    // Counts from 0.
    CZangenTeilungsFeld();
    ~CZangenTeilungsFeld();
    CZangenTeilungsFeld(const CZangenTeilungsFeld&) = delete;
    CZangenTeilungsFeld& operator=(const CZangenTeilungsFeld&) = delete;

    const CRefObjectArray<CZangenTeilung>& GetTeilungen() const { return m_Teilungen; }
    // Adds the division, once.
    void Add(CZangenTeilung* pTeilung);
    // Takes every entry of the division out; whether the array shrank.
    BOOL Entferne(CZangenTeilung* pTeilung);

    // The stored form of an owning array of collar-tie divisions.
    void Serialize(CArchive& ar);
    // Reads the form older edge positions stored: a plain array of object pointers.
    void LiesZeigerFeld(CArchive& ar);

private:
    CRefObjectArray<CZangenTeilung> m_Teilungen;
};
