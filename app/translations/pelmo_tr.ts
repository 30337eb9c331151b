<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Pelmo_v2</name>
    <message id="Pelmo_v2.sHomAdvisor">
        <source>The Homeopathic Advisor</source>
        <translation>Homeopati Danışmanı</translation>
    </message>
    <message id="Pelmo_v2.sClickBelow">
        <source>Click an image below to start</source>
        <translation>Başlamak için aşağıdaki bir resme tıklayın</translation>
    </message>
    <message id="Pelmo_v2.sClose">
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message id="Pelmo_v2.sRemedies">
        <source>Remedies</source>
        <translation>Remediler</translation>
    </message>
    <message id="Pelmo_v2.sAcuteConsultation">
        <source>Acute Consultation</source>
        <translation>Akut Danışma</translation>
    </message>
    <message id="Pelmo_v2.sHighLight">
        <source>Please highlight a remedy you wish to view and choose Select</source>
        <translation>Lütfen görmek istediğiniz remediyi işaretleyip Seç&apos;e tıklayın</translation>
    </message>
    <message id="Pelmo_v2.sIllustration">
        <source>Beauty Scenes</source>
        <translation>Güzel Manzaralar</translation>
    </message>
    <message id="Pelmo_v2.sPrevious">
        <source>Previous</source>
        <translation>Geri</translation>
    </message>
    <message id="Pelmo_v2.sSelect">
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message id="Pelmo_v2.sQuit">
        <source>Quit</source>
        <translation>Çıkış</translation>
    </message>
    <message id="Pelmo_v2.sContinue">
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message id="Pelmo_v2.sClickLink">
        <source>For the latest information on Pelmo&#13;why not visit our web site?&#13;&#13;Simply click on the link below.</source>
        <translation>Pelmo hakkında en güncel bilgiler için&#13;web sitemizi ziyaret etmeye ne dersiniz?&#13;&#13;Aşağıdaki bağlantıya tıklamanız yeterli.</translation>
    </message>
    <message id="Pelmo_v2.sLink">
        <source>https://www.pelmo-advisor.net/support.html</source>
        <translation>https://www.pelmo-advisor.net/support.html</translation>
    </message>
    <message id="Pelmo_v2.sYes">
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message id="Pelmo_v2.sNo">
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message id="Pelmo_v2.sDontKnow">
        <source>Don&apos;t know</source>
        <translation>Bilmiyorum</translation>
    </message>
    <message id="Pelmo_v2.sStartAgain">
        <source>Start Again</source>
        <translation>Baştan Başla</translation>
    </message>
    <message id="Pelmo_v2.sChart">
        <source>Chart</source>
        <translation>Tablo</translation>
    </message>
    <message id="Pelmo_v2.sAddCondition">
        <source>Add condition</source>
        <translation>Şikâyet Ekle</translation>
    </message>
    <message id="Pelmo_v2.sPrint">
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message id="Pelmo_v2.sIndicated">
        <source>From the responses you have given it seems that the following homoeopathic remedies are well indicated:-</source>
        <translation>Verdiğiniz yanıtlara göre aşağıdaki homeopatik remediler uygun görünüyor:-</translation>
    </message>
    <message id="Pelmo_v2.sMoreInfo">
        <source>More info</source>
        <translation>Daha fazla bilgi</translation>
    </message>
    <message id="Pelmo_v2.sDisclaimer">
        <source>Disclaimer</source>
        <translation>Uyarı</translation>
    </message>
    <message id="Pelmo_v2.sRecommendedRemedies">
        <source>Pelmo Recommended Remedies</source>
        <translation>Pelmo Önerilen Remediler</translation>
    </message>
    <message id="Pelmo_v2.sQuestion">
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message id="Pelmo_v2.sRemedyInformation">
        <source>Remedy Information</source>
        <translation>Remedi Bilgisi</translation>
    </message>
    <message id="Pelmo_v2.sUnabletoload">
        <source>Unable to load</source>
        <translation>Yüklenemedi</translation>
    </message>
    <message id="Pelmo_v2.sUnabledatabase">
        <source>Unable to connect to database</source>
        <translation>Veritabanına bağlanılamadı</translation>
    </message>
    <message id="Pelmo_v2.sChartHeader">
        <source>Below are the leading remedies. The questions shown tell you why these remedies have been identified as most likely to help.  The score underneath each remedy is not a simple number of questions you answered Yes to. It is a calculation based on the relative importance of certain questions.</source>
        <translation>Aşağıda öne çıkan remediler yer alıyor. Gösterilen sorular, bu remedilerin neden en yararlı olabilecekleri düşünüldüğünü açıklar.  Her remedinin altındaki puan, Evet dediğiniz soruların basit bir sayısı değildir. Belirli soruların göreli önemine dayanan bir hesaplamadır.</translation>
    </message>
    <message id="Pelmo_v2.sUnableLocatedb">
        <source>Unable to locate database.  Reinstall the application.</source>
        <translation>Veritabanı bulunamadı.  Lütfen uygulamayı yeniden yükleyin.</translation>
    </message>
    <message id="Pelmo_v2.sConditions">
        <source>Conditions</source>
        <translation>Şikâyetler</translation>
    </message>
    <message id="Pelmo_v2.sAddConditionQ">
        <source>Do you want to add another condition?</source>
        <translation>Başka bir şikâyet eklemek ister misiniz?</translation>
    </message>
    <message id="Pelmo_v2.sNoFurtherInfo">
        <source>No further information available for this remedy</source>
        <translation>Bu remedi için başka bilgi bulunmuyor</translation>
    </message>
    <message id="Pelmo_v2.sNoRemedies">
        <source>No remedies have been found that correspond to your answers. Please try again.</source>
        <translation>Yanıtlarınıza uyan bir remedi bulunamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message id="Pelmo_v2.sLatestInfo">
        <source>For the latest information on Pelmo&#13;why not visit our web site?&#13;&#13;Simply click on the link below.</source>
        <translation>Pelmo hakkında en güncel bilgiler için&#13;web sitemizi ziyaret etmeye ne dersiniz?&#13;&#13;Aşağıdaki bağlantıya tıklamanız yeterli.</translation>
    </message>
    <message id="Pelmo_v2.sStronglyIndicated">
        <source>Strongly indicated</source>
        <translation>Kuvvetle önerilir</translation>
    </message>
</context>
<context>
    <name>Access</name>
    <message id="Access.Condition">
        <source>Condition</source>
        <translation>Şikâyet</translation>
    </message>
    <message id="Access.Remedy">
        <source>Remedy</source>
        <translation>Remedi</translation>
    </message>
    <message id="Access.FullName">
        <source>Full name</source>
        <translation>Tam adı</translation>
    </message>
    <message id="Access.CommonName">
        <source>Common names</source>
        <translation>Yaygın adları</translation>
    </message>
    <message id="Access.Origin">
        <source>Origin</source>
        <translation>Kökeni</translation>
    </message>
    <message id="Access.Instructions">
        <source>Instructions</source>
        <translation>Kullanım bilgileri</translation>
    </message>
    <message id="Access.Information">
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message id="Access.PrinterNotOpened">
        <source>The chart could not be printed: the printer or file could not be opened.</source>
        <translation>Tablo yazdırılamadı: yazıcı veya dosya açılamadı.</translation>
    </message>
</context>
<context>
    <name>Information</name>
    <message id="Information.NotAvailable">
        <source>Specific information on this remedy for the current condition is not available. Please be sure to request further information on this remedy using the button provided.</source>
        <translation>Bu remedinin mevcut şikâyet için özel bir bilgisi bulunmuyor. Bu remedi hakkında daha fazla bilgi için lütfen aşağıdaki düğmeyi kullanın.</translation>
    </message>
</context>
<context>
    <name>Urgent</name>
    <message id="Urgent.NowHeading">
        <source>Get help now</source>
        <translation>Hemen yardım alın</translation>
    </message>
    <message id="Urgent.TodayHeading">
        <source>See a doctor today</source>
        <translation>Bugün doktora gidin</translation>
    </message>
    <message id="Urgent.NoticeIntro">
        <source>You answered Yes to:</source>
        <translation>Şu sorulara Evet yanıtını verdiniz:</translation>
    </message>
    <message id="Urgent.NoticeNow">
        <source>This can be serious: call the emergency services or go to hospital now. A remedy is no substitute for medical help.</source>
        <translation>Bu ciddi olabilir: hemen 112 Acil Çağrı Merkezi&apos;ni arayın ya da hastaneye gidin. Bir remedi tıbbi yardımın yerini tutmaz.</translation>
    </message>
    <message id="Urgent.NoticeToday">
        <source>Please see a doctor today. A remedy is no substitute for medical help.</source>
        <translation>Lütfen bugün bir doktora görünün. Bir remedi tıbbi yardımın yerini tutmaz.</translation>
    </message>
</context>
</TS>
