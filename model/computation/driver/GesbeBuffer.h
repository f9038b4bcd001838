// CGesbeBuffer: the change buffer of the building computation. The marks live in the objects (the
// marked flag of CDialogTarget); the buffer counts them by kind, so that a run knows whether there
// is anything to do. An object is counted once; marking it again after the counts were cleared
// raises its kind's count to 1 (ground plans excepted), so marked objects are never forgotten.
#pragma once

#include "platform/base/Types.h"

class CDialogTarget;

class CGesbeBuffer
{
public:
    CGesbeBuffer() = default;
    CGesbeBuffer(const CGesbeBuffer&) = delete;
    CGesbeBuffer& operator=(const CGesbeBuffer&) = delete;

    void MarkiereGeaendert(CDialogTarget& objekt) { Markiere(objekt, m_nGeaendert); }
    void MarkiereBerechnen(CDialogTarget& objekt) { Markiere(objekt, m_nBerechnen); }
    void MarkiereSchicht(CDialogTarget& objekt) { Markiere(objekt, m_nSchichten); }
    void MarkiereHausGrund(CDialogTarget& hausGrund);

    BOOL IsLeer() const;
    // The counts of changed objects, objects to recompute and ground plans; layer objects keep theirs.
    void LoescheZaehler() { m_nGeaendert = m_nBerechnen = m_nHausGruende = 0; }
    void LoescheAlleZaehler()
    {
        LoescheZaehler();
        m_nSchichten = 0;
    }

    int GetGeaendertAnzahl() const { return m_nGeaendert; }
    int GetBerechnenAnzahl() const { return m_nBerechnen; }
    int GetHausGrundAnzahl() const { return m_nHausGruende; }
    int GetSchichtAnzahl() const { return m_nSchichten; }

private:
    static void Markiere(CDialogTarget& objekt, int& nZaehler);

    int m_nGeaendert = 0;
    int m_nBerechnen = 0;
    int m_nHausGruende = 0;
    int m_nSchichten = 0;
};
