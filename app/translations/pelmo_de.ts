<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Pelmo_v2</name>
    <message id="Pelmo_v2.sHomAdvisor">
        <source>The Homeopathic Advisor</source>
        <translation>Der homöopathische Ratgeber</translation>
    </message>
    <message id="Pelmo_v2.sClickBelow">
        <source>Click an image below to start</source>
        <translation>Klicken Sie auf ein Bild, um zu beginnen</translation>
    </message>
    <message id="Pelmo_v2.sClose">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="Pelmo_v2.sRemedies">
        <source>Remedies</source>
        <translation>Arzneimittel</translation>
    </message>
    <message id="Pelmo_v2.sAcuteConsultation">
        <source>Acute Consultation</source>
        <translation>Akutberatung</translation>
    </message>
    <message id="Pelmo_v2.sHighLight">
        <source>Please highlight a remedy you wish to view and choose Select</source>
        <translation>Bitte markieren Sie ein Mittel und wählen Sie Auswählen</translation>
    </message>
    <message id="Pelmo_v2.sIllustration">
        <source>Beauty Scenes</source>
        <translation>Schöne Landschaften</translation>
    </message>
    <message id="Pelmo_v2.sPrevious">
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message id="Pelmo_v2.sSelect">
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message id="Pelmo_v2.sQuit">
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message id="Pelmo_v2.sContinue">
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message id="Pelmo_v2.sClickLink">
        <source>For the latest information on Pelmo&#13;why not visit our web site?&#13;&#13;Simply click on the link below.</source>
        <translation>Aktuelle Informationen zu Pelmo&#13;finden Sie auf unserer Website.&#13;&#13;Klicken Sie einfach auf den Link unten.</translation>
    </message>
    <message id="Pelmo_v2.sLink">
        <source>https://www.pelmo-advisor.net/support.html</source>
        <translation>https://www.pelmo-advisor.net/support.html</translation>
    </message>
    <message id="Pelmo_v2.sYes">
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message id="Pelmo_v2.sNo">
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message id="Pelmo_v2.sDontKnow">
        <source>Don&apos;t know</source>
        <translation>Weiß nicht</translation>
    </message>
    <message id="Pelmo_v2.sStartAgain">
        <source>Start Again</source>
        <translation>Neu beginnen</translation>
    </message>
    <message id="Pelmo_v2.sChart">
        <source>Chart</source>
        <translation>Übersicht</translation>
    </message>
    <message id="Pelmo_v2.sAddCondition">
        <source>Add condition</source>
        <translation>Beschwerde hinzufügen</translation>
    </message>
    <message id="Pelmo_v2.sPrint">
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message id="Pelmo_v2.sIndicated">
        <source>From the responses you have given it seems that the following homoeopathic remedies are well indicated:-</source>
        <translation>Nach Ihren Antworten scheinen die folgenden homöopathischen Mittel gut angezeigt zu sein:-</translation>
    </message>
    <message id="Pelmo_v2.sMoreInfo">
        <source>More info</source>
        <translation>Mehr Infos</translation>
    </message>
    <message id="Pelmo_v2.sDisclaimer">
        <source>Disclaimer</source>
        <translation>Wichtiger Hinweis</translation>
    </message>
    <message id="Pelmo_v2.sRecommendedRemedies">
        <source>Pelmo Recommended Remedies</source>
        <translation>Pelmo – empfohlene Mittel</translation>
    </message>
    <message id="Pelmo_v2.sQuestion">
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message id="Pelmo_v2.sRemedyInformation">
        <source>Remedy Information</source>
        <translation>Informationen zum Mittel</translation>
    </message>
    <message id="Pelmo_v2.sUnabletoload">
        <source>Unable to load</source>
        <translation>Laden nicht möglich</translation>
    </message>
    <message id="Pelmo_v2.sUnabledatabase">
        <source>Unable to connect to database</source>
        <translation>Keine Verbindung zur Datenbank möglich</translation>
    </message>
    <message id="Pelmo_v2.sChartHeader">
        <source>Below are the leading remedies. The questions shown tell you why these remedies have been identified as most likely to help.  The score underneath each remedy is not a simple number of questions you answered Yes to. It is a calculation based on the relative importance of certain questions.</source>
        <translation>Unten sehen Sie die führenden Mittel. Die aufgeführten Fragen zeigen, warum diese Mittel als am ehesten hilfreich ermittelt wurden.  Die Punktzahl unter jedem Mittel ist nicht einfach die Zahl der mit Ja beantworteten Fragen. Sie ergibt sich aus der unterschiedlichen Bedeutung bestimmter Fragen.</translation>
    </message>
    <message id="Pelmo_v2.sUnableLocatedb">
        <source>Unable to locate database.  Reinstall the application.</source>
        <translation>Die Datenbank wurde nicht gefunden.  Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message id="Pelmo_v2.sConditions">
        <source>Conditions</source>
        <translation>Beschwerden</translation>
    </message>
    <message id="Pelmo_v2.sAddConditionQ">
        <source>Do you want to add another condition?</source>
        <translation>Möchten Sie eine weitere Beschwerde hinzufügen?</translation>
    </message>
    <message id="Pelmo_v2.sNoFurtherInfo">
        <source>No further information available for this remedy</source>
        <translation>Zu diesem Mittel sind keine weiteren Informationen verfügbar</translation>
    </message>
    <message id="Pelmo_v2.sNoRemedies">
        <source>No remedies have been found that correspond to your answers. Please try again.</source>
        <translation>Zu Ihren Antworten wurden keine passenden Mittel gefunden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message id="Pelmo_v2.sLatestInfo">
        <source>For the latest information on Pelmo&#13;why not visit our web site?&#13;&#13;Simply click on the link below.</source>
        <translation>Aktuelle Informationen zu Pelmo&#13;finden Sie auf unserer Website.&#13;&#13;Klicken Sie einfach auf den Link unten.</translation>
    </message>
    <message id="Pelmo_v2.sStronglyIndicated">
        <source>Strongly indicated</source>
        <translation>Stark angezeigt</translation>
    </message>
</context>
<context>
    <name>Access</name>
    <message id="Access.Condition">
        <source>Condition</source>
        <translation>Beschwerde</translation>
    </message>
    <message id="Access.Remedy">
        <source>Remedy</source>
        <translation>Arzneimittel</translation>
    </message>
    <message id="Access.FullName">
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message id="Access.CommonName">
        <source>Common names</source>
        <translation>Volkstümliche Namen</translation>
    </message>
    <message id="Access.Origin">
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message id="Access.Instructions">
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message id="Access.Information">
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message id="Access.PrinterNotOpened">
        <source>The chart could not be printed: the printer or file could not be opened.</source>
        <translation>Die Übersicht konnte nicht gedruckt werden: Der Drucker oder die Datei ließ sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>Information</name>
    <message id="Information.NotAvailable">
        <source>Specific information on this remedy for the current condition is not available. Please be sure to request further information on this remedy using the button provided.</source>
        <translation>Zu diesem Mittel liegen für die aktuelle Beschwerde keine besonderen Informationen vor. Über die Schaltfläche unten erhalten Sie weitere Informationen zu diesem Mittel.</translation>
    </message>
</context>
<context>
    <name>Urgent</name>
    <message id="Urgent.NowHeading">
        <source>Get help now</source>
        <translation>Sofort Hilfe holen</translation>
    </message>
    <message id="Urgent.TodayHeading">
        <source>See a doctor today</source>
        <translation>Heute noch zum Arzt</translation>
    </message>
    <message id="Urgent.NoticeIntro">
        <source>You answered Yes to:</source>
        <translation>Sie haben mit Ja geantwortet auf:</translation>
    </message>
    <message id="Urgent.NoticeNow">
        <source>This can be serious: call the emergency services or go to hospital now. A remedy is no substitute for medical help.</source>
        <translation>Das kann ernst sein: Rufen Sie jetzt den Notruf (112) oder fahren Sie ins Krankenhaus. Ein Mittel ersetzt keine ärztliche Hilfe.</translation>
    </message>
    <message id="Urgent.NoticeToday">
        <source>Please see a doctor today. A remedy is no substitute for medical help.</source>
        <translation>Bitte gehen Sie heute noch zum Arzt. Ein Mittel ersetzt keine ärztliche Hilfe.</translation>
    </message>
</context>
</TS>
