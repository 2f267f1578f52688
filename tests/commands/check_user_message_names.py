"""The program's texts for the user name no internal class, frame type, exception class or routine.

Scans the sources (not the tests) for the texts that reach the user: the string literals of a
dialog-service call, of an exception, of a history or progress line, and any literal that says
something "is not built yet" or "is not available yet". A literal that holds a name like
TGrid_Output_Frame, F_Manifold, M_Grid_Create, EFOpenError or Show_Lith_Model_Options fails, and so
does a text that joins a variable holding such a name (x_Name + " is not built yet") on the
user's road. Lines that write the run log (Log_Message) are the place for those names and are
not read. Usage: check_user_message_names.py SOURCE_ROOT; exit status 1 with one line per find.
"""
import os
import re
import sys

SKIPPED_FOLDERS = {'tests', 'build', 'bench', 'fuzz', 'examples', 'docs', 'scripts', 'tables', 'cmake'}
# Programming errors that no caller can bring about: a track kind or a visitor no caller passes.
ALLOWED = {
    ('datasheet/Borehole_Aquifers.cpp', 'Borehole_TrackData_To_Particles'),
    ('coords/QuillGrid.cpp', 'TQuillTargetVisitor'),
}
USER_CALL = re.compile(
    r'\b(Message_Dlg|Message_Box|Show_Message|Message_Dlg_Hideable|Input_Box|Input_Query|Report_Not_Built|'
    r'Service_Ready|Devavu_Say|Devavu_Warning|Show_Error_Window|Report)\s*\(|'
    r'throw\s+E?\w*(Exception|Error)\s*\(|Current_Logger->Add\s*\(|\bLog\s*\(')
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
INTERNAL_NAMES = [
    ('class name', re.compile(r'\bT[A-Z][a-z0-9]+(?:_?[A-Z][A-Za-z0-9]*)+\b')),
    ('frame type', re.compile(r'\b[FM]_[A-Z][A-Za-z0-9_]*\b')),
    ('exception class', re.compile(r'\bE[A-Z][A-Za-z]*Error\b')),
    ('routine name', re.compile(r'\b[A-Z][a-z0-9]+(?:_[A-Z0-9][A-Za-z0-9]*){2,}\b')),
]
# The routines whose argument is a name for the run log, which they turn into the user's words.
NOTE_UNBUILT_BY_NAME = re.compile(r'\bNote_Unbuilt\(\s*[A-Za-z_]')
RUN_LOG_NAME = re.compile(r'\b(?:Missing_Item_Dialog_Text|Report_Dialog_Not_Built)\s*\(\s*"[^"]*"\s*\)')
NAME_JOINED = re.compile(r'\b\w*(?:[Nn]ame|Class|Dialog|Frame|Hook)\b\s*\+\s*"\s*is not (?:built|available) yet')


def finds(root):
    for folder, subfolders, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        if rel != '.' and (rel.split(os.sep)[0] in SKIPPED_FOLDERS or rel.startswith('.')):
            subfolders[:] = []
            continue
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            source = os.path.relpath(path, root).replace(os.sep, '/')
            with open(path, encoding='utf-8', errors='replace') as f:
                lines = f.read().split('\n')
            for number, line in enumerate(lines, 1):
                # Note_Unbuilt's text goes to the run log; a literal first argument is still checked.
                if line.lstrip().startswith('//') or 'Log_Message' in line or NOTE_UNBUILT_BY_NAME.search(line):
                    continue
                line = RUN_LOG_NAME.sub('', line)
                if not (USER_CALL.search(line) or 'not built yet' in line or 'not available yet' in line):
                    continue
                for text in LITERAL.findall(line):
                    for what, pattern in INTERNAL_NAMES:
                        m = pattern.search(text)
                        if m and (source, m.group(0)) not in ALLOWED:
                            yield f'{source}:{number}: {what} "{m.group(0)}" in the user text "{text}"'
                if NAME_JOINED.search(line):
                    yield f'{source}:{number}: a name joins a user text: {line.strip()}'


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')
    found = list(finds(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
