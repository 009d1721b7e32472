#pragma once

#include <QByteArray>

#include <cstddef>
#include <functional>

// The processors this process may run on (its affinity mask), at least one.
int ProcessorCount();

// Runs work(0) ... work(count - 1) on the processors; the first failure, in
// index order, goes on to the caller once all have ended.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)> &work);

// Makes make(0) ... make(count - 1) on the processors and hands each result
// to take() in index order, as soon as it and all before it are made. The
// workers run at most a few results per processor ahead of take(), so memory
// does not grow with count. `nextReady` tells take() whether the following
// result is already waiting. A failure in make() or take() stops the workers
// and goes on to the caller.
void MakeInOrder(std::size_t count, const std::function<QByteArray(std::size_t)> &make,
                 const std::function<void(QByteArray &&result, bool nextReady)> &take);
