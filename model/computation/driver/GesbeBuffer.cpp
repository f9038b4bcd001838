#include "model/computation/driver/GesbeBuffer.h"

#include "values/target/DialogTarget.h"

void CGesbeBuffer::Markiere(CDialogTarget& objekt, int& nZaehler)
{
    if (objekt.m_nMarkiert == 0)
    {
        objekt.m_nMarkiert = 1;
        ++nZaehler;
    }
    else if (nZaehler == 0)
        nZaehler = 1;
}

void CGesbeBuffer::MarkiereHausGrund(CDialogTarget& hausGrund)
{
    if (hausGrund.m_nMarkiert != 0)
        return;
    hausGrund.m_nMarkiert = 1;
    ++m_nHausGruende;
}

BOOL CGesbeBuffer::IsLeer() const
{
    return m_nGeaendert <= 0 && m_nBerechnen <= 0 && m_nHausGruende <= 0 && m_nSchichten <= 0;
}
