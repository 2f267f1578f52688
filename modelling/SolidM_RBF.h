#pragma once
// Algorithm 21 "Radial Basis Function", TRBF: the control points are consolidated to one per
// voxel (the mean G at the voxel centre), multiquadric weights phi(r) = sqrt(r^2 + s^2) are
// solved densely so the interpolant passes through every consolidated point, every undefined
// voxel is evaluated (in parallel), all defined values are rescaled linearly onto the points'
// G range and, when faulted, corrected by the difference of a plain and a fault-penalised
// inverse-distance estimate.
//
// The weights come from Gaussian elimination with partial pivoting (a pivot's divisor is
// lifted by 1e-10) and back substitution; with MultiThread the rows of each column go to the
// pool (each row on its own, so the weights do not depend on the workers); the abort flag is
// polled after each column. A single
// consolidated point or points of one value store that value in every estimated voxel (the
// system has no solution); a system too large to allocate fails with a message. Nothing stores
// NaN or Inf.

#include "modelling/Modeler_Core.h"

#include <vector>

class TRBF : public TModeler_Core {
public:
    double Smoothness = 0;
    std::vector<double> Weights;
    double Smoothness_Factor = 0;
    // Every consolidated point stands alone (fewer than two, or all of one value): its G.
    bool Constant = false;
    double Constant_G = 0;

    bool Process_Model() override;
    void Interpolate_Voxel(const xyz_type& Node_Global, int X, int Y, int Z) override;
    // Stage 1: one point per voxel, in voxel-index order.
    void Consolidate();
    // Stages 2 to 5 up to the weights; false after an abort or when the matrix cannot be held.
    bool Solve_Weights();
};
