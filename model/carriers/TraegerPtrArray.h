// CTraegerPtrArray: the non-owning array of carrier planes, indexed from 0. An entry whose plane
// dies stays in place, empty. Its stored form is the framework's object array: the count and the
// planes' object references.
#pragma once

#include "core/FeldPtr.h"
#include "model/carriers/TraegerFlaeche.h"

class CTraegerPtrArray : public Feld_Ptr<CTraegerFlaeche>
{
public:
    CTraegerPtrArray() : Feld_Ptr<CTraegerFlaeche>(0) {}
    CTraegerPtrArray(const CTraegerPtrArray&) = delete;
    CTraegerPtrArray& operator=(const CTraegerPtrArray&) = delete;

    // Loading appends the planes read and refuses an object of another class.
    void Serialize(CArchive& ar) override;
};
