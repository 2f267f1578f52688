#!/usr/bin/env bash
# Builds Example_Project.sqlite beside this script from the schema (made from the master data
# dictionary) and the example's data, with the sqlite3 program. An existing database is kept.
set -euo pipefail
cd "$(dirname "$0")"
if [ -e Example_Project.sqlite ]; then
    echo "Example_Project.sqlite exists already." >&2
    exit 1
fi
sqlite3 Example_Project.sqlite < Example_Project_Schema.sql
sqlite3 Example_Project.sqlite < Example_Project_Data.sql
echo "Built Example_Project.sqlite."
