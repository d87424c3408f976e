// form/pages: the label and field lists of every page, shared by the page tables and the screen records.
#pragma once

#include "form/model.h"

namespace form {

// Inline gives the program one shared title. Its 58 characters at column 11, where the section A
// pages place it, fill columns 11 to 68 and leave 11 free on each side of an 80-column row.
inline constexpr char form_title[] = "Employee Relocation Council - Residential Appraisal Report";

// Each field line reads: prompt row, prompt column, prompt, type byte (zero
// text << 4 | type), value row, value column, length, colour byte
// (decimals << 4 | colour), extra; the trailing comment is the field number.

extern const label aa1_labels[9];
// The bound must equal the one on the definition, and a page source that includes this header will
// not compile if they differ. An initialiser list shorter than the bound does compile and leaves
// default records at the end, so count the records when adding or removing one.
extern field_record aa1_fields[14];
// A const object at namespace scope has internal linkage by default; the extern seen here first
// lets the label tables be defined without extern in their own source and still link.
extern const label aa2_labels[9];
// Field tables are not const, so their records can change at run time, unlike the labels.
extern field_record aa2_fields[16];
extern const label ab1_labels[7];
extern field_record ab1_fields[4];
extern const label ac1_labels[5];
extern field_record ac1_fields[7];
// Equal bounds do not pair labels with fields: both are 48 here, but a label is placed by its own
// row and column, and several may serve one field.
extern const label ad1_labels[48];
extern field_record ad1_fields[48];
extern const label ad2_labels[6];
extern field_record ad2_fields[48];
extern const label ad3_labels[3];
extern field_record ad3_fields[1];
extern const label ad4_labels[2];
extern field_record ad4_fields[1];
extern const label ae1_labels[21];
extern field_record ae1_fields[39];
extern const label ae2_labels[3];
extern field_record ae2_fields[1];
extern const label af1_labels[13];
extern field_record af1_fields[39];
extern const label af2_labels[4];
extern field_record af2_fields[2];
extern const label af3_labels[9];
extern field_record af3_fields[10];
extern const label ag1_labels[12];
extern field_record ag1_fields[123];
extern const label ag2_labels[7];
extern field_record ag2_fields[61];
extern const label ah1_labels[15];
extern field_record ah1_fields[37];
extern const label ah2_labels[16];
extern field_record ah2_fields[58];
extern const label ai1_labels[3];
extern field_record ai1_fields[1];
extern const label ai2_labels[2];
extern field_record ai2_fields[1];
extern const label aj1_labels[6];
extern field_record aj1_fields[1];
extern const label aj2_labels[2];
extern field_record aj2_fields[1];
extern const label ak1_labels[3];
extern field_record ak1_fields[1];
extern const label al1_labels[22];
extern field_record al1_fields[75];
extern const label aq1_labels[7];
extern field_record aq1_fields[1];
extern const label aq2_labels[2];
extern field_record aq2_fields[2];
extern const label ar1_labels[4];
extern field_record ar1_fields[1];
extern const label ar2_labels[3];
extern field_record ar2_fields[1];
extern const label ar3_labels[2];
extern field_record ar3_fields[1];
extern const label as1_labels[2];
extern field_record as1_fields[1];
extern const label as2_labels[2];
extern field_record as2_fields[1];
extern const label as3_labels[2];
extern field_record as3_fields[1];
extern const label at1_labels[30];
extern field_record at1_fields[102];
extern const label at2_labels[40];
extern field_record at2_fields[125];
extern const label ax1_labels[6];
extern field_record ax1_fields[2];
extern const label ax2_labels[2];
extern field_record ax2_fields[2];
extern const label ax3_labels[2];
extern field_record ax3_fields[1];
extern const label az1_labels[10];
extern field_record az1_fields[2];
extern const label az2_labels[3];
extern field_record az2_fields[14];
// The first letter of a name is the section, the second the screen letter and the digit the page,
// so BA-1 starts the section B tables.
extern const label ba1_labels[2];
extern field_record ba1_fields[8];
extern const label bb1_labels[22];
// Same bound as al1_fields, yet a separate table: a change to one does not reach the other.
extern field_record bb1_fields[75];
extern const label be1_labels[7];
extern field_record be1_fields[1];
extern const label be2_labels[2];
extern field_record be2_fields[2];
extern const label bf1_labels[2];
extern field_record bf1_fields[1];
extern const label bf2_labels[2];
extern field_record bf2_fields[1];
extern const label bf3_labels[2];
extern field_record bf3_fields[1];
extern const label bf4_labels[2];
extern field_record bf4_fields[1];
extern const label bg1_labels[30];
extern field_record bg1_fields[102];
extern const label bg2_labels[40];
// bg1 and bg2 repeat the bounds of at1 and at2, 102 and 125 fields, again as tables of their own.
extern field_record bg2_fields[125];
extern const label bj1_labels[6];
extern field_record bj1_fields[2];
extern const label bj2_labels[2];
extern field_record bj2_fields[2];
extern const label bj3_labels[2];
extern field_record bj3_fields[1];
extern const label bj4_labels[2];
extern field_record bj4_fields[1];
extern const label bl1_labels[4];
extern field_record bl1_fields[35];
extern const label bm1_labels[4];
extern field_record bm1_fields[17];
extern const label bo1_labels[8];
extern field_record bo1_fields[43];
extern const label bo2_labels[8];
extern field_record bo2_fields[43];
extern const label bo3_labels[8];
extern field_record bo3_fields[43];
extern const label bp1_labels[9];
extern field_record bp1_fields[25];
extern const label bq1_labels[2];
extern field_record bq1_fields[20];

}  // namespace form
