#pragma once

#include "core/backend/cloud_backend.h"
#include "core/utils/date_time.h"
#include "data/repositories/planner_repository_interface.h"
#include "features/cycle_report/pdf/cycle_report_pdf_builder.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vt {

class SharedPreferences;

// The state of the cycle report screen and its generation: labels, digest, the consent asked once
// per account, the narrative when allowed, and the document bytes. The repository is read on the
// UI thread; the digest and the document (composing, laying out and writing the PDF) are computed
// on a pool thread, so the UI thread stays free while a long cycle is built. Qt Core only; the
// screen renders the state and supplies the consent dialog. UI thread.
class CycleReportPageController : public QObject {
  Q_OBJECT

 public:
  // The steps of a generation, in order; stage() is the one under way while generating.
  enum class Stage { reading, summarising, narrative, drawing };
  static constexpr int kStageCount = 4;

  // What the controller reads, each at the moment it needs it.
  struct Dependencies {
    std::function<std::shared_ptr<PlannerRepositoryInterface>()> repository;
    std::function<std::shared_ptr<SharedPreferences>()> preferences;
    std::function<QString()> userId;  // the signed-in account, empty when none
    std::function<bool()> korean;     // the language setting is "ko"
    // Shows the consent dialog; true only for "Agree & generate".
    std::function<QCoro::Task<bool>()> askConsent;
    std::shared_ptr<CloudBackend> backend;
    // Empty: the shipped font files (see CycleReportPdfBuilder::AssetLoader).
    CycleReportPdfBuilder::AssetLoader fonts;
  };

  CycleReportPageController(DateTime cycleStart, Dependencies dependencies,
                            QObject* parent = nullptr);

  [[nodiscard]] const DateTime& cycleStart() const { return cycleStart_; }
  [[nodiscard]] bool generating() const { return generating_; }
  [[nodiscard]] Stage stage() const { return stage_; }
  [[nodiscard]] const QString& errorText() const { return error_; }
  [[nodiscard]] const QByteArray& document() const { return document_; }
  [[nodiscard]] bool hasDocument() const { return !document_.isEmpty(); }

  // "Oblen-cycle-report-YYYY-MM-DD.pdf" for the cycle's first day.
  [[nodiscard]] static QString reportFileName(const DateTime& cycleStart);
  [[nodiscard]] QString reportFileName() const { return reportFileName(cycleStart_); }

  // The user's labels among the settings ("categoryLabel_" + key, non-empty texts) for the nine
  // category keys; empty when the read fails.
  [[nodiscard]] static QCoro::Task<Json> loadCategoryLabels(PlannerRepositoryInterface& repository);

  // Builds the report from the current data. Completes when done; failures become the error
  // text. The result is dropped when the controller is destroyed meanwhile (the work already on
  // a pool thread runs to its end unseen). `deps.fonts` is called on the pool thread.
  QCoro::Task<> generate();

 signals:
  // The state or the stage changed.
  void changed();

 private:
  void setState(bool generating, QString error, QByteArray document);
  void setStage(Stage stage);

  DateTime cycleStart_;
  Dependencies deps_;
  bool generating_ = true;
  Stage stage_ = Stage::reading;
  QString error_;
  QByteArray document_;
};

}  // namespace vt
