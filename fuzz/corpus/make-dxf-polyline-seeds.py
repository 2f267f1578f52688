#!/usr/bin/env python3
"""Writes the seeds of the DXF polyline fuzz target into fuzz/corpus/dxf_polyline/: a drawing of ezdxf with
light-weight, classic and closed polylines and other entities, and small hand-made files that reach the
reader's corners (names in lower case, CR LF, a face vertex, a filled circle, a bad number, a cut file).

    /usr/bin/python3 fuzz/corpus/make-dxf-polyline-seeds.py
"""

import os

import ezdxf


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'dxf_polyline')
    os.makedirs(out, exist_ok=True)
    doc = ezdxf.new('R12')
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (3, 0), (3, 3)], close=True)
    msp.add_line((0, 0), (4, 4))
    msp.add_text('Tr\xe9s')
    doc.saveas(os.path.join(out, 'ezdxf_r12.dxf'), encoding='cp1252')
    entities = '0\nSECTION\n2\nENTITIES\n'
    small = {
        'lower_crlf.dxf': (entities.lower() + '0\nlwpolyline\n10\n1\n20\n2\n10\n3\n20\n4\n70\n1\n0\nendsec\n0\neof\n')
        .replace('\n', '\r\n'),
        'face_vertex.dxf': entities + '0\nPOLYLINE\n70\n65\n0\nVERTEX\n10\n1\n20\n1\n0\nVERTEX\n10\n2\n20\n2\n70\n128\n'
        '0\nVERTEX\n10\n3\n20\n1\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n',
        'filled_circle.dxf': entities + '0\nLWPOLYLINE\n43\n2\n70\n1\n10\n0\n20\n5\n10\n2\n20\n5\n0\nENDSEC\n0\nEOF\n',
        'bad_real.dxf': entities + '0\nLWPOLYLINE\n10\nabc\n20\n1\n0\nEOF\n',
        'cut.dxf': entities + '0\nLWPOLYLINE\n10\n1\n20',
    }
    for name, text in small.items():
        with open(os.path.join(out, name), 'w', newline='') as f:
            f.write(text)


if __name__ == '__main__':
    main()
