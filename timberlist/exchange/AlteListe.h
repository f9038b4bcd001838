// The old 16-bit timber list (.HLS), read only, in the framework's archive form (little-endian):
// a 16-bit version (not checked), the 16-bit "All measures are Tamrol measures" flag, five texts
// (project name, short and long description, list date, delivery date), the recipient's address
// (COldAdresse, read in place), then the array of the old records: a count and as many objects of
// the class COldHolz. Objects of another class, a count that the bytes left cannot hold and a
// record named twice are refused.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/String.h"

class CArchive;
class CQvDoc;

// One timber record of the old list, its stored form: name, intermediate-sum flag (16 bits, 1 for
// a sum after it), pieces (16 bits), width, height and length (reals, metres), planing sides (16
// bits), planing length (real), machine number (16 bits), allowance and step (reals), quality
// class and cutting class.
class COldHolz : public CObject
{
    DECLARE_SERIAL(COldHolz)
public:
    void Serialize(CArchive& ar) override;

    CString m_strName;
    short m_nFlag = 0;
    short m_nStueck = 0;
    double m_dBreite = 0.0;
    double m_dHoehe = 0.0;
    double m_dLaenge = 0.0;
    short m_nHobelSeiten = 0;
    double m_dHobelLaenge = 0.0;
    short m_nMaschinenNummer = 0;
    double m_dZugabe = 0.0;
    double m_dSchrittweite = 0.0;
    CString m_strQualitaetsKlasse;
    CString m_strSchnittKlasse;
};

// Reads the list into the (emptied) document: its project data, the recipient's name, business
// form, street and town, and a timber row per record appended (the master data told of its
// classes, their pair made valid). Raises the archive's exception on damaged input, the rows read
// before it staying; the sums are not rebuilt.
void LeseAlteListe(CQvDoc& liste, CArchive& ar);
